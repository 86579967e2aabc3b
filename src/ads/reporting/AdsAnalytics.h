// The module that reports each ad's showing, closing, click and revenue as analytics events.
#pragma once

#include <string>

#include "ads/mediation/MediationManager.h"
#include "base/Handle.h"
#include "framework/bus/IMediator.h"
#include "framework/contracts/ads/AdMessages.h"

namespace Tessora::Modules::Advertisement {

class AdsAnalytics : public Trackable {
public:
    // These strings end up in the analytics data, so changing one separates new events from those
    // already gathered.
    static constexpr auto EventAdvertisement = "tk_ads";
    static constexpr auto ParamAdvertisementType = "type";
    static constexpr auto ParamAdvertisementEvent = "event";
    static constexpr auto ParamScreen = "screen";
    static constexpr auto ParamGameMode = "mode";
    static constexpr auto GroupAdvertisement = "ads";
    static constexpr auto GroupAdvertisementRewarded = "ads_rewarded";

    AdsAnalytics(TessoraCore::Mediator::IMediator& mediator, Mediation::MediationManager& mediation);

private:
    void SendRevenue(const TessoraCore::Ads::AdPaid& ad);
    // The event name is taken by value because it is moved into the message.
    void SendAdEvent(TessoraCore::Ads::Types::AdType type, std::string event);

    TessoraCore::Mediator::IMediator& _mediator;
    // Asked for the network type at each payment, so a type that changes after construction is
    // still seen. Both references have to outlive the use of this object.
    const Mediation::MediationManager& _mediation;
};

}  // namespace Tessora::Modules::Advertisement
