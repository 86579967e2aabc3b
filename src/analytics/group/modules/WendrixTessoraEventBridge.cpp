/*
 * Framework messages about attribution, rounds and paid ads are translated into group-event
 * messages and sent on over the same bus. The A/B test is sent once, from the constructor, with
 * the values that the remote config gives at that moment. Rounds and ads share one stopwatch,
 * which is restarted at each reading, so the order in which they take it decides how the time is
 * divided.
 */
#include "analytics/group/modules/WendrixTessoraEventBridge.h"

#include <string>
#include <utility>

#include "ads/configuration/AdsConstants.h"
#include "analytics/group/modules/GeneralMessages.h"

namespace Tessora::Modules::Wendrix::General {

using namespace TessoraCore;
using Ads::Types::AdType;

namespace {

// Strips one pair of enclosing quotes: "B" in quotes becomes a bare B. The size check matters for
// a lone quote mark, which both starts and ends the text; it is returned unchanged.
std::string CleanTestValue(const std::string& value) {
    if (value.empty()) return "default";
    const bool isQuoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

// The result serves as the placement of a rewarded video and as the type of the other ads. Types
// not named here count as banners.
std::string PlacementName(AdType type) {
    switch (type) {
        case AdType::Mrec: return "native";
        case AdType::Interstitial: return "interstitial";
        case AdType::Rewarded: return "default";
        default: return "banner";
    }
}

}  // namespace

WendrixTessoraEventBridge::WendrixTessoraEventBridge(Wendrix& /*module*/, Mediator::IMediator& mediator, Ads::IAds& ads,
                                                     Firebase::RemoteConfig::IRemoteConfig& remoteConfig)
    : _mediator(mediator), _ads(ads) {
    mediator.Listen(this, &WendrixTessoraEventBridge::OnAttribution);
    mediator.Listen(this, &WendrixTessoraEventBridge::OnRoundStarted);
    mediator.Listen(this, &WendrixTessoraEventBridge::OnRoundFinished);
    mediator.Listen(this, &WendrixTessoraEventBridge::OnAdPaid);
    mediator.Send(WendrixGeneralClientInitExtended(CleanTestValue(remoteConfig.GetString("ab_test_name")),
                                                   CleanTestValue(remoteConfig.GetString("variation_id"))));
}

void WendrixTessoraEventBridge::OnAttribution(const AppsFlyer::AttributionEvent& attribution) {
    // The attribution's source id takes the place of the network.
    _mediator.Send(WendrixGeneralAttribution(attribution.SourceId, attribution.Campaign));
}

void WendrixTessoraEventBridge::OnRoundStarted(const Analytics::RoundStarted& round) {
    _mediator.Send(WendrixGeneralMatchStart(round.Mode, TakeEngagementTime()));
}

void WendrixTessoraEventBridge::OnRoundFinished(const Analytics::RoundFinished& round) {
    _mediator.Send(WendrixGeneralMatchEnd(round.Mode, round.Score, TakeEngagementTime()));
}

void WendrixTessoraEventBridge::OnAdPaid(const Ads::AdPaid& paid) {
    // A double holds whole numbers exactly up to 2^53, far above the millionths that one ad pays.
    const auto micros = static_cast<double>(paid.MicroDollars);
    if (paid.AdType == AdType::Rewarded) {
        _mediator.Send(WendrixGeneralRewardedVideo(paid.AdapterName, micros, PlacementName(paid.AdType)));
    } else {
        // Not only interstitials come this way: banners and Mrec ads do too, told apart by the
        // type text.
        _mediator.Send(WendrixGeneralInterstitial(PlacementName(paid.AdType), paid.AdapterName, micros));
    }
    const std::string mediation(Ads::AdsConstants::AdPlatformMap(_ads.MediationType()));
    // Sent for rewarded and other ads alike. The type is the enum's own name here, not the
    // placement text used above. This is the only reading of the stopwatch for the ad; a second
    // one would split the time.
    _mediator.Send(WendrixGeneralAdRevenue(EnumName(paid.AdType), paid.Currency, paid.MicroDollars, paid.AdapterName,
                                           mediation, TakeEngagementTime()));
}

// For example, a round starts and gets 0, an ad pays 4000 ms later and gets 4000, and the round
// ends 6000 ms after that and gets 6000, not 10000.
std::int64_t WendrixTessoraEventBridge::TakeEngagementTime() {
    const auto timer = std::exchange(_sinceLastEngagement, Stopwatch());
    return timer ? timer->ElapsedMilliseconds() : 0;
}

}  // namespace Tessora::Modules::Wendrix::General
