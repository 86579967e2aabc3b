// The remote settings: the shipped defaults from the start, and the server's values after one fetch a run.
#pragma once

#include <stop_token>

#include "analytics/remoteconfig/ConfigCacheOverrideController.h"
#include "framework/configuration/IConfigurationManager.h"
#include "framework/contracts/debugmenu/IDebugMenuController.h"
#include "framework/contracts/firebase/IFirebaseCore.h"
#include "framework/contracts/remoteconfig/IRemoteConfig.h"
#include "framework/contracts/remoteconfig/RemoteConfigConfiguration.h"
#include "framework/modules/IAwaitableModule.h"
#include "platform/IRemoteConfigService.h"

namespace Tessora::Modules::Firebase::RemoteConfig_ {

/// No failure stops it: each is logged, and readers keep the defaults or the values of an earlier run.
class RemoteConfig final : public TessoraCore::Firebase::RemoteConfig::IRemoteConfig,
                           public TessoraCore::Initialization::IAwaitableModule {
public:
    using FetchStatus = TessoraCore::Firebase::RemoteConfig::Status;

    static constexpr TimeSpan ProductionConfigCache = TimeSpan::FromHours(8);
    static constexpr TimeSpan DebugConfigCache = TimeSpan::Zero();
    /// How long a fetch is waited for: the service's own time-out as it ships, whatever the service says of its
    /// settings, so that no setting of the service makes the wait longer, shorter or unbounded.
    static constexpr TimeSpan FetchLimit = TimeSpan::FromSeconds(60);

    RemoteConfig(TessoraCore::Configuration::IConfigurationManager& configurations,
                 TessoraCore::DebugSystem::IDebugMenuController& testApp, TessoraCore::Firebase::Core::IFirebaseCore&);

    /// Sets the defaults, so that every module that depends on this one finds them. A service that does not confirm
    /// them in time is not waited for: the values then come from the app's own defaults.
    Task<> IsModuleReady(std::stop_token exitToken) override;
    /// The fetch, within the service's own time-out, and the activation.
    Task<> PostInit(std::stop_token exitToken);

    std::vector<std::string> Keys() const override { return _service.Keys(); }
    Event<>& OnConfigFetched() override { return _onConfigFetched; }
    TimeSpan ConfigCache() const override;
    FetchStatus Status() const override { return _status; }
    bool IsReady() const override { return _status > FetchStatus::SettingDefaults; }

    /// The value together with where it comes from.
    Platform::RemoteValue GetValue(std::string_view key) const;
    Platform::RemoteValue operator[](std::string_view key) const { return GetValue(key); }

    bool GetBoolean(std::string_view key) const override { return GetValue(key).BooleanValue(); }
    std::string GetString(std::string_view key) const override { return GetValue(key).StringValue; }
    std::int64_t GetLong(std::string_view key) const override { return GetValue(key).LongValue(); }
    double GetDouble(std::string_view key) const override { return GetValue(key).DoubleValue(); }
    std::vector<std::uint8_t> GetByteArray(std::string_view key) const override {
        return GetValue(key).ByteArrayValue();
    }

private:
    Task<> FetchAndActivate();
    void FetchRcSelfOverrideData() const;

    Platform::IRemoteConfigService& _service;
    TessoraCore::Firebase::RemoteConfigDefaults _defaults;
    TessoraCore::DebugSystem::IDebugMenuController& _testApp;
    ConfigCacheOverrideController _overrideController;
    Event<> _onConfigFetched;
    FetchStatus _status = FetchStatus::Idle;
};

}  // namespace Tessora::Modules::Firebase::RemoteConfig_
