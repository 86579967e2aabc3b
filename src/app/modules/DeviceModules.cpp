/*
 * Lists the modules that deal with the device itself: its status bar, its role as a test device
 * and the wipe of its service state.
 */
#include "app/ModuleCatalogue.h"
#include "app/ServiceStateWipe.h"
#include "core/diagnostics/TestDevice.h"
#include "core/native/statusbar/StatusBar.h"
#include "framework/modules/Module.h"

namespace App {

using namespace Tessora::TessoraPlugins::StatusBarManager;
using namespace TessoraCore::DebugSystem;
using TessoraCore::Initialization::Module;

ModuleCatalogue DeviceModules() {
    // Both status bar rows name StatusBarConfiguration, so change them together.
    return {
        Module<PlaceholderStatusBar>().PlaceholderFor<StatusBarConfiguration>().Shown(),
        Module<StatusBar>().EnabledBy<StatusBarConfiguration>(),
        Module<TestDevice, IDebugMenuController>(),
        Module<ServiceStateWipe>(),
    };
}

}  // namespace App
