#include "app/ModuleCatalogue.h"
#include "debug/menu/DebugMenuModule.h"
#include "framework/modules/Module.h"

namespace App {

using namespace TessoraCore::DebugSystem;
using TessoraCore::Initialization::Module;

ModuleCatalogue DebugModules() {
    return {
        Module<DebugMenuModule>().Debug(),
    };
}

}  // namespace App
