/*
 * Lists the two core modules, installation facts and inventory, each offered through its own
 * interface, with no configuration and no wait.
 */
#include "app/ModuleCatalogue.h"
#include "core/installation/InstallationInfo.h"
#include "core/inventory/Inventory.h"
#include "framework/modules/Module.h"

namespace App {

using namespace TessoraCore;
using Initialization::Module;

ModuleCatalogue CoreModules() {
    return {
        Module<InstallationInfo::InstallationInfo, InstallationInfo::IInstallationInfo>(),
        Module<Inventory::Inventory, Inventory::IInventory>().Shown(),
    };
}

}  // namespace App
