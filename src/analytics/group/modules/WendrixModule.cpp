/*
 * The decision rests on what the previous launches stored: the switch and the environment are read
 * from the cache, keys are chosen for them, and the adapter is started only if the service is on
 * and both keys are there. Remote values that arrive during this run are written to the cache and
 * leave the current decision alone.
 */
#include "analytics/group/modules/WendrixModule.h"

#include <utility>

#include "analytics/group/client/EnvironmentProperties.h"
#include "analytics/group/modules/WendrixData.h"
#include "core/native/Native.h"
#include "core/storage/DataCache.h"
#include "framework/contracts/remoteconfig/RemoteConfigExtensions.h"

namespace Tessora::Modules::Wendrix {

using namespace TessoraCore;
using Farrowby::EnvironmentProperties;
using Firebase::RemoteConfig::RemoteConfigExtensions;

namespace {

void StoreForNextLaunch(const WendrixData& data) {
    DataCache::SaveInt(Wendrix::ShouldInitializeKey, data.ShouldInitialize ? 1 : 0);
    DataCache::SaveInt(Wendrix::EnvironmentKey, data.IsProd ? 1 : 0);
}

// With nothing stored, as on a first launch, the service counts as on.
bool IsSwitchedOn() {
    return DataCache::FindInt(Wendrix::ShouldInitializeKey, {0, 1}).value_or(1) == 1;
}

// A stored value goes before the configured one: a 0 gives staging even where the configuration
// says production.
WendrixEnvironment StoredEnvironmentOr(WendrixEnvironment configured) {
    const auto stored = DataCache::FindInt(Wendrix::EnvironmentKey, {0, 1});
    if (!stored) return configured;
    return *stored == 0 ? WendrixEnvironment::Staging : WendrixEnvironment::Production;
}

EnvironmentProperties ChooseKeys(const WendrixConfiguration& configuration, bool isStaging) {
    using Farrowby::WendrixEvents::EnvironmentsDefinition::GetEnvironmentProperties;
    // Both names must be known to the definitions, since value() is called without a check.
    EnvironmentProperties keys = GetEnvironmentProperties(isStaging ? "staging" : "production").value();
    // The two keys fall back separately, so an API key from the settings can be joined by an HMAC
    // key from the configuration.
    if (keys.ApiKey.empty()) keys.ApiKey = isStaging ? configuration.StagingApiKey : configuration.ProdApiKey;
    if (keys.HmacKey.empty()) keys.HmacKey = isStaging ? configuration.StagingHMacKey : configuration.ProdHMacKey;
    return keys;
}

}  // namespace

Wendrix::Wendrix(IWendrixAdapter& adapter, Ads::IAds& /*ads*/, Firebase::RemoteConfig::IRemoteConfig& remoteConfig,
                 Mediator::IMediator& mediator, CustomEventsLib::ICustomEventLib& customEventLib,
                 Configuration::IConfigurationManager& configurationManager,
                 DebugSystem::IDebugMenuController& debugMenuController) {
    const auto& configuration = configurationManager.Get<WendrixConfiguration>();
    // In the editor nothing is read or hooked, so the module stays uninitialized and reports
    // production.
    if (Utilities::Native::IsEditor()) return;

    // Read first: when the fetch has already ended, the next call replaces what is stored.
    _environment = StoredEnvironmentOr(configuration.Environment);
    const bool isSwitchedOn = IsSwitchedOn();
    // Hooked before the early return below, so that a launch with the service off can still store
    // a 1 and bring it back next time.
    RemoteConfigExtensions::ExecuteOrHook<WendrixData>(remoteConfig, WendrixData::RemoteConfigKey, StoreForNextLaunch);

    const bool isStaging = _environment == WendrixEnvironment::Staging && debugMenuController.IsEnabled();
    // Binds by position, so the order of the fields in EnvironmentProperties matters here.
    auto [apiKey, hmacKey] = ChooseKeys(configuration, isStaging);
    if (!isSwitchedOn || apiKey.empty() || hmacKey.empty()) return;

    // Holds a reference and is called later, for the match records, so the library must outlive
    // the adapter's use of it.
    const auto gamesStarted = [&customEventLib] { return static_cast<float>(customEventLib.TotalEndGame()); };
    adapter.Initialize(mediator, gamesStarted, std::move(apiKey), std::move(hmacKey));
    _isInitialized = true;
}

}  // namespace Tessora::Modules::Wendrix
