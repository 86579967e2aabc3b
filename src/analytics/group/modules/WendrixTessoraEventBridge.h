// Sends the game's rounds, the attribution and the ads' revenue on as group-event messages.
#pragma once

#include <cstdint>
#include <optional>

#include "analytics/group/modules/WendrixModule.h"
#include "base/Handle.h"
#include "engine/time/Clock.h"
#include "framework/bus/IMediator.h"
#include "framework/bus/messages/AnalyticsMessages.h"
#include "framework/contracts/ads/AdMessages.h"
#include "framework/contracts/ads/IAds.h"
#include "framework/contracts/remoteconfig/IRemoteConfig.h"

namespace Tessora::Modules::Wendrix::General {

class WendrixTessoraEventBridge final : public Trackable {
public:
    /// The module only has to start first, so that its adapter hears the A/B test, which is sent from here.
    WendrixTessoraEventBridge(Wendrix& module, TessoraCore::Mediator::IMediator& mediator, TessoraCore::Ads::IAds& ads,
                              TessoraCore::Firebase::RemoteConfig::IRemoteConfig& remoteConfig);

private:
    void OnAttribution(const TessoraCore::AppsFlyer::AttributionEvent& attribution);
    void OnRoundStarted(const TessoraCore::Analytics::RoundStarted& round);
    void OnRoundFinished(const TessoraCore::Analytics::RoundFinished& round);
    void OnAdPaid(const TessoraCore::Ads::AdPaid& paid);

    /// The milliseconds since the last call; 0 at the first.
    std::int64_t TakeEngagementTime();

    TessoraCore::Mediator::IMediator& _mediator;
    const TessoraCore::Ads::IAds& _ads;
    std::optional<Stopwatch> _sinceLastEngagement;
};

}  // namespace Tessora::Modules::Wendrix::General
