/*
 * Lists the debug pages for notifications, updates, cross promotion, rating and sharing. Every
 * entry names the module class it depends on, and three of them add a remote config key.
 */
#include "app/DebugPageCatalogue.h"
#include "debug/pages/AppRatingDebugMenu.h"
#include "debug/pages/CrossPromoDebugMenu.h"
#include "debug/pages/InAppUpdateDebugPage.h"
#include "debug/pages/LocalNotificationsDebugMenu.h"
#include "debug/pages/SharingDebugMenu.h"

namespace App {

using namespace Tessora::Modules;
using TessoraCore::DebugSystem::DebugPage;

DebugPageCatalogue EngagementPages() {
    // The cross promotion key comes from the data of its sorting providers, not from CrossPromo
    // itself, so renaming that constant affects this list. The notifications and sharing pages
    // name no key.
    return {
        DebugPage<LocalNotifications::LocalNotificationsDebugMenu>()
            .DependsOn<LocalNotifications::LocalNotifications>()
            .TabColor(ServiceTabColor),
        DebugPage<InAppUpdates::InAppUpdateDebugPage>().DependsOn<InAppUpdates::InAppUpdateController>().RcView(
            InAppUpdates::InAppUpdateConfigData::RemoteConfigKey),
        DebugPage<CrossPromotion::CrossPromoDebugMenu>().DependsOn<CrossPromotion::CrossPromo>().RcView(
            CrossPromotion::SortingProviders::SortingProviderRemoteData::RemoteConfigKey),
        DebugPage<AppRating::AppRatingDebugMenu>().DependsOn<AppRating::AppRatingModule>().RcView(
            AppRating::AppRatingConfigData::RemoteConfigKey),
        DebugPage<Sharing::SharingDebugMenu>().DependsOn<Sharing::ShareManager>(),
    };
}

}  // namespace App
