// Tells the analytics service which variant of an experiment this device has been given.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/Task.h"
#include "framework/bus/IMediator.h"
#include "framework/contracts/remoteconfig/IRemoteConfig.h"

namespace Tessora::AnalyticsSystem {

/// The user property is sent at every reading, and the event only when the variant has changed. The events wait for
/// the analytics provider, in their order, since a variant is marked as sent only once the provider has it.
class RemoteConfigVariation : public Trackable {
public:
    static constexpr std::string_view RemoteConfigKey = "variation_id";
    static constexpr std::string_view EventKey = "rcid";
    static constexpr std::string_view EventValueDefault = "0";
    static constexpr std::string_view DataKey = "remote_config_variant";
    static constexpr std::string_view VariationUserProperty = "rcid";
    /// In UTF-16 units: what an event's name has room for after "rcid_".
    static constexpr std::size_t VariantMaxLength = 35;

    RemoteConfigVariation(TessoraCore::Firebase::RemoteConfig::IRemoteConfig& remoteConfig,
                          TessoraCore::Mediator::IMediator& mediator);

private:
    /// Nothing when no variant has been marked as reported.
    std::optional<std::string> LoadVariant() const;
    static void SaveVariant(std::string_view variant);
    static std::string BuildEventName(std::string_view variant);
    std::string ReadVariant() const;
    void UpdateVariationAsync();
    Task<> ReportVariants();

    const TessoraCore::Firebase::RemoteConfig::IRemoteConfig& _remoteConfig;
    TessoraCore::Mediator::IMediator& _mediator;
    /// The variant last read that differed from the one before, reported or not.
    std::optional<std::string> _lastVariant;
    /// Oldest first.
    std::vector<std::string> _unreported;
    Task<> _reporting;
};

}  // namespace Tessora::AnalyticsSystem
