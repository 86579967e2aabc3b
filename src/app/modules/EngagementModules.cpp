#include "app/ModuleCatalogue.h"
#include "engagement/rating/AppRatingModule.h"
#include "engagement/support/ZenDeskManager.h"
#include "framework/contracts/support/CustomerSupportConfiguration.h"
#include "framework/modules/Module.h"

namespace App {

using namespace Tessora::Modules::AppRating;
using namespace TessoraCore::CustomerSupport;
using Tessora::Modules::ZenDeskSDK::ZenDeskModule::Scripts::ZenDeskManager;
using TessoraCore::Initialization::Module;

ModuleCatalogue EngagementModules() {
    return {
        Module<AppRatingModule, IAppRating>().EnabledBy<AppRatingConfiguration>().Shown(),
        Module<ZenDeskManager, ICustomerSupport>().EnabledBy<CustomerSupportConfiguration>().Shown(),
    };
}

}  // namespace App
