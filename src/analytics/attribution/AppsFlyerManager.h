// The module that runs the attribution service's SDK, and feeds it from the bus.
#pragma once

#include <string>
#include <string_view>

#include "ads/mediation/MediationManager.h"
#include "analytics/ServiceHold.h"
#include "analytics/attribution/AppsFlyerCallbackReceiver.h"
#include "analytics/filtering/GroupAndSampleFilter.h"
#include "framework/bus/IMediator.h"
#include "framework/configuration/IConfigurationManager.h"
#include "framework/contracts/debugmenu/IDebugMenuController.h"
#include "framework/contracts/remoteconfig/ARemoteConfigData.h"
#include "framework/contracts/remoteconfig/IRemoteConfig.h"
#include "framework/contracts/tracking/IAtt.h"

namespace Tessora::Modules::AppsFlyer {

struct AppsFlyerManagerRemoteConfig : TessoraCore::Firebase::RemoteConfig::ARemoteConfigData {
    static constexpr std::string_view RemoteConfigKey = "appsflyer_events";

    bool ShouldLogAdRevenue = true;
};
BOOST_DESCRIBE_STRUCT(AppsFlyerManagerRemoteConfig, (TessoraCore::Firebase::RemoteConfig::ARemoteConfigData),
                      (ShouldLogAdRevenue))

class AppsFlyerManager : public Trackable {
public:
    /// Present in the data cache once the login event has been sent.
    static constexpr std::string_view LoginSentKey = "AppsflyerLogin_OneTimeSend";

    AppsFlyerManager(TessoraCore::Configuration::IConfigurationManager& configurations,
                     TessoraCore::DebugSystem::IDebugMenuController& testDevice,
                     TessoraCore::Mediator::IMediator& mediator, TessoraCore::Att::IAtt& att,
                     Advertisement::Mediation::MediationManager& mediationManager,
                     TessoraCore::Analytics::GroupAndSampleFilter& filter,
                     TessoraCore::Firebase::RemoteConfig::IRemoteConfig& remoteConfig);

    /// Sets the SDK up and starts it, and hands it what has come since the module's creation and what the bus still had
    /// then. Nothing reaches the service before this.
    void PostInit();

private:
    void ApplyRemoteConfig(const AppsFlyerManagerRemoteConfig& data) { _shouldLogAdRevenue = data.ShouldLogAdRevenue; }
    void StartSdk(bool isDebug, std::string_view userId) const;
    void SetupAnalytics();
    void OnAnalyticsEventReceived(const TessoraCore::Analytics::AnalyticsEvent& event);
    Task<> SendLoginEvent();

    const TessoraCore::Att::IAtt& _att;
    Handle<AppsFlyerCallbackReceiver> _receiver;
    std::string _devKey;
    std::string _appleId;
    TessoraCore::Mediator::IMediator& _mediator;
    const TessoraCore::Analytics::GroupAndSampleFilter& _filter;
    const TessoraCore::DebugSystem::IDebugMenuController& _testDevice;
    const Advertisement::Mediation::MediationManager& _mediationManager;
    bool _shouldLogAdRevenue = true;
    TessoraCore::Analytics::ServiceHold _hold;
};

}  // namespace Tessora::Modules::AppsFlyer
