#include "ads/revenue/PaidEventsAggregatorController.h"
#include "ads/statistics/AdsStats.h"
#include "ads/statistics/ios/AdsStatsMigrator.h"
#include "ads/visibility/AdVisibilityBanManager.h"
#include "app/ModuleCatalogue.h"
#include "framework/modules/Module.h"

namespace App {

using namespace Tessora::Modules::Advertisement;
using namespace Tessora::Modules::Advertisement::Events::PaidEvents;
using namespace TessoraCore::Ads::Visibility;
using TessoraCore::Attributes::PlatformConfigurations;
using TessoraCore::Initialization::Module;

ModuleCatalogue AdsModules() {
    return {
        Module<AdVisibilityBanManager, IAdVisibilityBanManager>(),
        Module<AdsStats>(),
        Module<Migration::AdsStatsMigrator>().OnlyOn(PlatformConfigurations::Ios).Shown(),
        // After the statistics, so that a lifetime value includes the impression that prompts its report.
        Module<PaidEventsAggregatorController, IPaidEventsAggregatorController>().Shown(),
    };
}

}  // namespace App
