/*
 * Joins the module lists of the layers into one, copied in the order of the array.
 */
#include "app/ModuleCatalogue.h"

#include <algorithm>
#include <iterator>

namespace App {

ModuleCatalogue AllModules() {
    // The order counts where two real modules offer one interface, so a layer can't be moved
    // without a look at its interfaces.
    const ModuleCatalogue layers[] = {
        FrameworkModules(),    DeviceModules(), CoreModules(),        PrivacyModules(),
        RemoteConfigModules(), AdsModules(),    AnalyticsModules(),   GroupEventsModules(),
        EngagementModules(),   DebugModules(),  PlaceholderModules(),
    };
    ModuleCatalogue all;
    for (const ModuleCatalogue& layer : layers) std::ranges::copy(layer, std::back_inserter(all));
    return all;
}

}  // namespace App
