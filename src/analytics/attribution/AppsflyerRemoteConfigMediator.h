// Holds the fetch of the remote settings back until the server can know which kind of campaign brought this user.
#pragma once

#include <stop_token>
#include <string>

#include "analytics/attribution/AppsFlyerConversionData.h"
#include "base/time/TimeSpan.h"
#include "engine/tasks/Task.h"
#include "framework/bus/IMediator.h"
#include "framework/contracts/attribution/IAppsflyerRemoteConfigMediator.h"
#include "framework/contracts/tracking/IAtt.h"

namespace Tessora::Modules::ApssflyerRemoteConfigMediator {

/// Sends the user property "ua_cat" once for each installation.
class AppsflyerRemoteConfigMediator final : public IAppsflyerRemoteConfigMediator, public Trackable {
public:
    /// Present once the category has been sent.
    static constexpr std::string_view SetupKey = "appsflyer-rc-setup";
    /// A category that an earlier launch left to be sent.
    static constexpr std::string_view CampaignKey = "appsflyer-rc-campaign";
    /// How long the fetch of the remote settings is held for the category, on the monotonic clock.
    static constexpr TimeSpan Timeout = TimeSpan::FromSeconds(7);

    AppsflyerRemoteConfigMediator(TessoraCore::Att::IAtt& att, TessoraCore::Mediator::IMediator& mediator);

    /// The post-init step: until the category has been sent, or for `Timeout`, which is logged once. A category that
    /// comes after the time-out is still sent.
    Task<> AwaitOrTimeout(std::stop_token exitToken);

private:
    void OnDataReceived(const AppsFlyer::AppsFlyerDataReceivedEvent& message);
    void SendCategory(std::string category);
    Task<> SendOnceMarked(std::string category);

    TessoraCore::Mediator::IMediator& _mediator;
    bool _isAppsFlyerDataAcquired = false;
    Task<> _sending;
};

}  // namespace Tessora::Modules::ApssflyerRemoteConfigMediator
