/*
 * Joins the page lists of the layers into one, copied in the order of the array, so pages keep
 * their order within a layer.
 */
#include "app/DebugPageCatalogue.h"

#include <algorithm>
#include <iterator>

namespace App {

DebugPageCatalogue AllDebugPages() {
    const DebugPageCatalogue layers[] = {
        FrameworkPages(), CorePages(), GamePages(), PrivacyPages(), AdsPages(), AnalyticsPages(), EngagementPages(),
    };
    DebugPageCatalogue all;
    for (const DebugPageCatalogue& layer : layers) std::ranges::copy(layer, std::back_inserter(all));
    return all;
}

}  // namespace App
