#include "analytics/variation/RemoteConfigVariation.h"

#include "base/text/Format.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "framework/bus/messages/AnalyticsMessages.h"

namespace Tessora::AnalyticsSystem {

using namespace TessoraCore::Analytics;

RemoteConfigVariation::RemoteConfigVariation(TessoraCore::Firebase::RemoteConfig::IRemoteConfig& remoteConfig,
                                             TessoraCore::Mediator::IMediator& mediator)
    : _remoteConfig(remoteConfig), _mediator(mediator), _lastVariant(LoadVariant()) {
    UpdateVariationAsync();
    remoteConfig.OnConfigFetched().Add(this, &RemoteConfigVariation::UpdateVariationAsync);
}

std::optional<std::string> RemoteConfigVariation::LoadVariant() {
    if (!PreferenceStore::HasKey(DataKey)) return std::nullopt;
    return PreferenceStore::GetString(DataKey);
}

void RemoteConfigVariation::SaveVariant(std::string_view variant) {
    PreferenceStore::SetString(DataKey, variant);
}

std::string RemoteConfigVariation::BuildEventName(std::string_view variant) {
    return Format("{0}_{1}", EventKey, variant);
}

void RemoteConfigVariation::UpdateVariationAsync() {
    std::string variant = _remoteConfig.GetString(RemoteConfigKey);
    if (variant.empty()) variant = EventValueDefault;
    const std::string name = BuildEventName(variant);
    _mediator.Send(UserProperty(std::string(VariationUserProperty), name));
    if (variant == _lastVariant) return;

    _lastVariant = variant;
    SaveVariant(variant);
    _mediator.Send(AnalyticsEvent(name, TargetProviders::Firebase));
}

}  // namespace Tessora::AnalyticsSystem
