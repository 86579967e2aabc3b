#include "ads/visibility/AdVisibilityBanManager.h"
#include "app/ModuleCatalogue.h"
#include "framework/modules/Module.h"

namespace App {

using namespace TessoraCore::Ads::Visibility;
using TessoraCore::Initialization::Module;

ModuleCatalogue AdsModules() {
    return {
        Module<AdVisibilityBanManager, IAdVisibilityBanManager>(),
    };
}

}  // namespace App
