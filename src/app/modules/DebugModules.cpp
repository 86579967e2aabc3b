/*
 * Lists the developer menu and the console, both marked Debug; the console is put in the phase
 * after a scene has loaded.
 */
#include "app/ModuleCatalogue.h"
#include "debug/console/DebugConsoleModule.h"
#include "debug/menu/DebugMenuModule.h"
#include "framework/modules/Module.h"

namespace App {

using namespace TessoraCore::DebugSystem;
using TessoraCore::Initialization::Module;

ModuleCatalogue DebugModules() {
    return {
        Module<DebugMenuModule>().Debug(),
        Module<DebugConsoleModule>().In(TessoraCore::Attributes::ModuleLoadPhase::AfterSceneLoad).Debug(),
    };
}

}  // namespace App
