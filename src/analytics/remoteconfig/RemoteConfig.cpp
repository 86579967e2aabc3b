#include "analytics/remoteconfig/RemoteConfig.h"

#include <algorithm>
#include <cmath>
#include <concepts>

#include "analytics/remoteconfig/RemoteConfigRcData.h"
#include "base/HandledException.h"
#include "base/Log.h"
#include "engine/tasks/OutsideWait.h"
#include "framework/bus/IMediator.h"
#include "framework/contracts/deleteaccount/LocalDataWiped.h"
#include "framework/contracts/remoteconfig/RemoteConfigExtensions.h"
#include "framework/modules/Services.h"
#include "platform/Platform.h"

namespace Tessora::Modules::Firebase::RemoteConfig_ {

using namespace TessoraCore;
using TessoraCore::Firebase::RemoteConfig::RemoteConfigExtensions;

namespace {

void LogHandled(const std::exception& error) {
    Log::Exception(HandledException(error, ""));
}

void RunOrLog(const std::invocable auto& step) {
    try {
        step();
    } catch (const std::exception& error) {
        LogHandled(error);
    }
}

}  // namespace

RemoteConfig::RemoteConfig(Configuration::IConfigurationManager& configurations,
                           DebugSystem::IDebugMenuController& testApp, TessoraCore::Firebase::Core::IFirebaseCore&)
    : _service(Platform::Get<Platform::IRemoteConfigService>()),
      _defaults(configurations.Get<TessoraCore::Firebase::RemoteConfigConfiguration>().Defaults()),
      _testApp(testApp) {}

Task<> RemoteConfig::IsModuleReady(std::stop_token) {
    _status = FetchStatus::SettingDefaults;
    try {
        co_await OutsideWait::Within(_service.SetDefaultsAsync(_defaults),
                                     "The remote settings service, asked to set its defaults,");
    } catch (const std::exception& error) {
        LogHandled(error);
    }
    _status = FetchStatus::DefaultsSet;
}

Task<> RemoteConfig::PostInit(std::stop_token) {
    co_await FetchAndActivate();
    // Other modules wait for this step and for their settings, so no failure here may cut it short.
    if (_status == FetchStatus::Fetched) RunOrLog([this] { FetchRcSelfOverrideData(); });
    for (const Handler<>& handler : _onConfigFetched.Snapshot()) RunOrLog(handler);
}

TimeSpan RemoteConfig::ConfigCache() const {
    if (_testApp.IsEnabled()) return DebugConfigCache;
    const auto hours = _overrideController.TryLoadValue();
    // Only a fetch replaces the file, so a number that no interval can hold must not make every fetch fail.
    const bool isUsable = hours && std::fabs(*hours) < TimeSpan::MaxValue().TotalHours();
    return isUsable ? TimeSpan::FromHours(*hours) : ProductionConfigCache;
}

Platform::RemoteValue RemoteConfig::GetValue(std::string_view key) const {
    Platform::RemoteValue value = _service.GetValue(key);
    // Defaults that the service has not taken, or not yet, are still the app's own.
    if (value.Source != Platform::ValueSource::StaticValue) return value;
    const auto found = _defaults.find(key);
    return found == _defaults.end() ? value : Platform::RemoteValue{found->second, Platform::ValueSource::DefaultValue};
}

Task<> RemoteConfig::FetchAndActivate() {
    // A step that runs out of time has failed for this run, and the listeners are told now. Whatever the service still
    // finishes is read from then on, and by a later launch.
    try {
        _status = FetchStatus::Fetching;
        if (!co_await OutsideWait::Within(_service.FetchAsync(ConfigCache()),
                                          "The remote settings service, asked to fetch,", FetchLimit)) {
            _status = FetchStatus::FetchingError;
            co_return;
        }
        _status = FetchStatus::Activating;
        if (!co_await OutsideWait::Within(_service.ActivateAsync(),
                                          "The remote settings service, asked to activate,")) {
            _status = FetchStatus::ActivationError;
            co_return;
        }
        _status = FetchStatus::Fetched;
    } catch (const std::exception& error) {
        LogHandled(error);
        _status = _status == FetchStatus::Fetching ? FetchStatus::FetchingError : FetchStatus::ActivationError;
    }
}

void RemoteConfig::FetchRcSelfOverrideData() const {
    if (Services::Mediator()->TryGetLastMessage<DeleteAccount::LocalDataWiped>()) return;
    const auto data = RemoteConfigExtensions::Deserialize<RemoteConfigRcData>(*this, RemoteConfigRcData::Key);
    if (data.WasFound) {
        _overrideController.SaveValue(std::max(data.ProductionConfigCacheHours, 0));
    } else {
        _overrideController.DeleteValue();
    }
}

}  // namespace Tessora::Modules::Firebase::RemoteConfig_
