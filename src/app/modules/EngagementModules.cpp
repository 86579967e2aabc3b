#include "app/ModuleCatalogue.h"
#include "engagement/notifications/LocalNotifications.h"
#include "engagement/rating/AppRatingModule.h"
#include "engagement/support/ZenDeskManager.h"
#include "engagement/updates/InAppUpdateController.h"
#include "framework/contracts/support/CustomerSupportConfiguration.h"
#include "framework/modules/Module.h"

namespace App {

using namespace Tessora::Modules::AppRating;
using namespace TessoraCore::CustomerSupport;
using namespace TessoraCore::Notifications;
using Tessora::Modules::InAppUpdates::InAppUpdateController;
using Tessora::Modules::LocalNotifications::LocalNotifications;
using Tessora::Modules::ZenDeskSDK::ZenDeskModule::Scripts::ZenDeskManager;
using TessoraCore::Attributes::PlatformConfigurations;
using TessoraCore::Initialization::Module;

ModuleCatalogue EngagementModules() {
    return {
        Module<AppRatingModule, IAppRating>().EnabledBy<AppRatingConfiguration>().Shown(),
        Module<InAppUpdateController>().OnlyOn(PlatformConfigurations::Android).Shown(),
        Module<LocalNotifications, ILocalNotifications>().EnabledBy<NotificationsConfiguration>().Shown(),
        Module<ZenDeskManager, ICustomerSupport>().EnabledBy<CustomerSupportConfiguration>().Shown(),
    };
}

}  // namespace App
