#include "app/DebugPageCatalogue.h"
#include "debug/pages/InAppUpdateDebugPage.h"
#include "debug/pages/LocalNotificationsDebugMenu.h"

namespace App {

using namespace Tessora::Modules;
using TessoraCore::DebugSystem::DebugPage;

DebugPageCatalogue EngagementPages() {
    return {
        DebugPage<LocalNotifications::LocalNotificationsDebugMenu>()
            .DependsOn<LocalNotifications::LocalNotifications>()
            .TabColor(ServiceTabColor),
        DebugPage<InAppUpdates::InAppUpdateDebugPage>().DependsOn<InAppUpdates::InAppUpdateController>().RcView(
            InAppUpdates::InAppUpdateConfigData::RemoteConfigKey),
    };
}

}  // namespace App
