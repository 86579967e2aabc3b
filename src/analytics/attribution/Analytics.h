// Puts the app's events, ad revenue and cross promotion into the attribution service's terms.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/bus/messages/AnalyticsEvent.h"
#include "framework/contracts/ads/AdMessages.h"
#include "framework/contracts/ads/AdTypes.h"
#include "framework/contracts/attribution/CrossPromoMessages.h"
#include "platform/IAttributionService.h"

namespace Tessora::Modules::AppsFlyer {

class Analytics {
public:
    /// Of parameters that share a name, the first is kept.
    static void SendEvent(std::string_view name, std::span<const TessoraCore::Analytics::TsParameter> parameters);
    static void SendLoginEvent(std::string instanceId);
    /// Goes the other way: it tells the analytics service where the installation came from.
    static void SendAppsFlyerCampaignEvent(const Platform::AttributionParameters& parameters);

    /// Revenue without a mediation network is left out.
    static void LogAppsFlyerAdRevenue(const TessoraCore::Ads::AdPaid& paid,
                                      TessoraCore::Ads::Types::AdsMediationType mediationType);
    static void OnRecordCrossPromoteImpression(const TessoraCore::AppsFlyer::RecordCrossPromoImpression& impression);
    static void OnAttributeAndOpenStore(const TessoraCore::AppsFlyer::CrossPromoStoreEvent& click,
                                        Handle<Platform::IAttributionListener> listener);
};

}  // namespace Tessora::Modules::AppsFlyer
