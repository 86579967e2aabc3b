/*
 * Listens for ad messages on the mediator and answers them with analytics events. An AdPaid takes
 * two paths, one to the revenue event ad_impression and one to the general tk_ads event, while
 * opening, closing and clicking take only the second. Nothing is stored between messages: the
 * network type and the game's state are looked up when an event needs them.
 */
#include "ads/reporting/AdsAnalytics.h"

#include <utility>

#include "ads/configuration/AdsConstants.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "framework/contracts/ads/AdsAnalyticsGameData.h"

namespace Tessora::Modules::Advertisement {

using namespace TessoraCore::Ads;
using namespace TessoraCore::Analytics;
using TessoraCore::Ads::Types::AdsMediationType;
using TessoraCore::Ads::Types::AdType;

AdsAnalytics::AdsAnalytics(TessoraCore::Mediator::IMediator& mediator, Mediation::MediationManager& mediation)
    : _mediator(mediator), _mediation(mediation) {
    mediator.Listen(this, &AdsAnalytics::SendRevenue);
    mediator.Listen(this, [this](const AdPaid& ad) { SendAdEvent(ad.AdType, "impression"); });
    mediator.Listen(this, [this](const AdOpened& ad) { SendAdEvent(ad.AdType, "show"); });
    mediator.Listen(this, [this](const AdClosed& ad) { SendAdEvent(ad.AdType, "close"); });
    mediator.Listen(this, [this](const AdClicked& ad) { SendAdEvent(ad.AdType, "click"); });
}

void AdsAnalytics::SendRevenue(const AdPaid& ad) {
    const AdsMediationType platform = _mediation.MediationType();
    // Only the revenue event is skipped for Admob; the separate AdPaid listener still sends
    // "impression".
    if (platform == AdsMediationType::Admob) return;
    _mediator.Send(AnalyticsEvent("ad_impression", TargetProviders::Firebase,
                                  {{"ad_platform", std::string(AdsConstants::MediationAnalyticsName(platform))},
                                   {"ad_source", ad.AdapterName},
                                   {"ad_unit_name", ad.AdUnitId},
                                   {"ad_format", std::string(AdsConstants::TypeToString(ad.AdType))},
                                   {"value", AdsConstants::MicroDollarsToDollars(ad.MicroDollars).ToDouble()},
                                   {"currency", ad.Currency}}));
}

void AdsAnalytics::SendAdEvent(AdType type, std::string event) {
    // When the request gets no answer, a default record stands in, so the event is still sent.
    const auto game = _mediator.TryRequest<AdsAnalyticsGameData>().value_or(AdsAnalyticsGameData());
    // Only rewarded ads have a group of their own; a footer or an interstitial goes under "ads".
    const auto* group = type == AdType::Rewarded ? GroupAdvertisementRewarded : GroupAdvertisement;
    _mediator.Send(AnalyticsEvent(EventAdvertisement, false, group,
                                  {{ParamAdvertisementType, std::string(AdsConstants::TypeToString(type))},
                                   {ParamAdvertisementEvent, std::move(event)},
                                   {ParamScreen, game.AppScreen()},
                                   {ParamGameMode, game.GameMode()}}));
}

}  // namespace Tessora::Modules::Advertisement
