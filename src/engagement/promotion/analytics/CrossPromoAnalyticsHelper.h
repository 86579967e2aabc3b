// The reports that the panels and the featured icon make.
#pragma once

#include <string>

#include "engagement/promotion/analytics/Analytics.h"

namespace Tessora::Modules::CrossPromotion::Analytics {

// Forwards each report to Analytics without state or checks, so the rules on ids there hold here
// too. The resource reports take the medium first here but last in Analytics. The mini store's
// impressions pass through this class, while its clicks go to Analytics directly.
class CrossPromoAnalyticsHelper {
public:
    static void DispatchResourceImpression(CrossPromoMediaTypes media, const std::string& appId,
                                           const std::string& trackId) {
        // Passing the enum picks the overload that takes a medium, not a ready media name.
        Analytics::CrossPromotionResourceImpression(appId, trackId, media);
    }
    static void DispatchResourceClick(CrossPromoMediaTypes media, const std::string& appId, const std::string& trackId,
                                      bool openStore) {
        Analytics::CrossPromotionResourceClick(appId, trackId, media, openStore);
    }
    static void DispatchStoreShow(const std::string& location) { Analytics::CrossPromotionStoreShow(location); }
    static void DispatchStoreShowNoAction(const std::string& location) {
        Analytics::CrossPromotionStoreShowNoAction(location);
    }
    // Expects the platform's id, already resolved, because there is no trackId here to resolve it
    // with.
    static void CrossPromotionStoreImpression(const std::string& appId, const std::string& openedFrom) {
        Analytics::CrossPromotionStoreImpression(appId, openedFrom);
    }
};

}  // namespace Tessora::Modules::CrossPromotion::Analytics
