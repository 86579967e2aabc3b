/*
 * Lists the modules that keep in touch with the player: ratings, updates, notifications, support,
 * promotion and sharing. Those that offer an interface are each enabled by a configuration, and
 * PlaceholderModules has a row for the same interface and the same configuration.
 */
#include "app/ModuleCatalogue.h"
#include "engagement/notifications/LocalNotifications.h"
#include "engagement/promotion/CrossPromo.h"
#include "engagement/rating/AppRatingModule.h"
#include "engagement/sharing/ShareManager.h"
#include "engagement/support/ZenDeskManager.h"
#include "engagement/updates/InAppUpdateController.h"
#include "framework/contracts/support/CustomerSupportConfiguration.h"
#include "framework/modules/Module.h"

namespace App {

using namespace Tessora::Modules::AppRating;
using namespace TessoraCore::CustomerSupport;
using namespace TessoraCore::Notifications;
using Tessora::Modules::CrossPromotion::CrossPromo;
using Tessora::Modules::InAppUpdates::InAppUpdateController;
using Tessora::Modules::LocalNotifications::LocalNotifications;
using Tessora::Modules::NativeSharing::NativeSharing;
using Tessora::Modules::Sharing::ShareManager;
using Tessora::Modules::ZenDeskSDK::ZenDeskModule::Scripts::ZenDeskManager;
using TessoraCore::Attributes::PlatformConfigurations;
using TessoraCore::CrossPromo::CrossPromoConfiguration;
using TessoraCore::CrossPromo::ICrossPromo;
using TessoraCore::Initialization::Module;
using TessoraCore::Share::IShareManager;
using TessoraCore::Share::ShareConfiguration;

ModuleCatalogue EngagementModules() {
    // Because of that pairing, a change to an interface or configuration here has to be made in
    // PlaceholderModules too, or the interface may be left with nothing behind it.
    // InAppUpdateController and NativeSharing offer no interface and have no such partner.
    // NativeSharing also names no configuration, although ShareManager beside it does.
    return {
        Module<AppRatingModule, IAppRating>().EnabledBy<AppRatingConfiguration>().Shown(),
        Module<InAppUpdateController>().OnlyOn(PlatformConfigurations::Android).Shown(),
        Module<LocalNotifications, ILocalNotifications>().EnabledBy<NotificationsConfiguration>().Shown(),
        Module<ZenDeskManager, ICustomerSupport>().EnabledBy<CustomerSupportConfiguration>().Shown(),
        Module<CrossPromo, ICrossPromo>().EnabledBy<CrossPromoConfiguration>().Shown(),
        Module<NativeSharing>(),
        Module<ShareManager, IShareManager>().EnabledBy<ShareConfiguration>().Shown(),
    };
}

}  // namespace App
