// The remote settings while their module is switched off: the defaults, and no fetch.
#pragma once

#include "framework/configuration/IConfigurationManager.h"
#include "framework/contracts/remoteconfig/IRemoteConfig.h"
#include "framework/contracts/remoteconfig/RemoteConfigConfiguration.h"

namespace TessoraCore::Firebase {

/// A default that does not read as the type asked for counts as none.
class PlaceholderRemoteConfig final : public RemoteConfig::IRemoteConfig {
public:
    explicit PlaceholderRemoteConfig(const Configuration::IConfigurationManager& configurations);

    /// Empty, but the post-init steps of other modules wait for it.
    void PostInit() {}

    std::vector<std::string> Keys() const override { return {}; }
    Event<>& OnConfigFetched() override { return _onConfigFetched; }
    TimeSpan ConfigCache() const override { return TimeSpan::Zero(); }
    RemoteConfig::Status Status() const override { return RemoteConfig::Status::DefaultsSet; }
    bool IsReady() const override { return true; }

    bool GetBoolean(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;
    std::int64_t GetLong(std::string_view key) const override;
    double GetDouble(std::string_view key) const override;
    std::vector<std::uint8_t> GetByteArray(std::string_view key) const override;

private:
    RemoteConfigDefaults _defaults;
    Event<> _onConfigFetched;
};

}  // namespace TessoraCore::Firebase
