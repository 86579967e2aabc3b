/*
 * Lists the debug pages for core services and device information. None of them names a module
 * dependency. Only the inventory page adds a remote config key, taken from the constant in
 * InventoryRcData.
 */
#include "app/DebugPageCatalogue.h"
#include "core/inventory/InventoryRcData.h"
#include "debug/pages/core/DeviceAppsDebugPage.h"
#include "debug/pages/core/InfoPage.h"
#include "debug/pages/core/InstallationInfoDebugPage.h"
#include "debug/pages/core/InventoryDebugMenu.h"
#include "debug/pages/core/LocalizationControllerDebugMenu.h"
#include "debug/pages/core/NativePopupsDebugPage.h"
#include "debug/pages/core/NativeUtilsDebugMenu.h"
#include "debug/pages/core/SafeAreaPage.h"
#include "debug/pages/core/StatusBarDebugPage.h"

namespace App {

using namespace TessoraCore::DebugSystem;
using TessoraCore::Inventory::InventoryRcData;

DebugPageCatalogue CorePages() {
    // InfoPage has Order(1) because MainPage in FrameworkPages holds Order(0); a new page with an
    // explicit order must take both into account. It is also the only entry in this list marked
    // Production.
    return {
        DebugPage<Pages::InfoPage>().Order(1).Production(),
        DebugPage<Pages::DeviceAppsDebugPage>(),
        DebugPage<Pages::InstallationInfoDebugPage>(),
        DebugPage<Pages::InventoryDebugMenu>().TabColor(ServiceTabColor).RcView(InventoryRcData::RemoteConfigKey),
        DebugPage<Pages::LocalizationControllerDebugMenu>(),
        DebugPage<Pages::NativePopupsDebugPage>(),
        DebugPage<Pages::NativeUtilsDebugMenu>(),
        DebugPage<Pages::SafeAreaPage>(),
        DebugPage<Pages::StatusBarDebugPage>(),
    };
}

}  // namespace App
