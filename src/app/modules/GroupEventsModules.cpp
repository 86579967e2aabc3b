/*
 * Lists the modules of Wendrix, whose rows all depend on WendrixConfiguration.
 */
#include "analytics/group/modules/WendrixGeneralAdapter.h"
#include "analytics/group/modules/WendrixModule.h"
#include "analytics/group/modules/WendrixTessoraEventBridge.h"
#include "app/ModuleCatalogue.h"
#include "framework/modules/Module.h"

namespace App {

using namespace Tessora::Modules::Wendrix;
using TessoraCore::Attributes::ModuleLoadPhase;
using TessoraCore::Initialization::Module;

ModuleCatalogue GroupEventsModules() {
    // The adapter is the placeholder row, the other two are the enabled ones. PlaceholderWendrix
    // in PlaceholderModules names the same configuration, so it has two placeholder rows in all.
    return {
        Module<Wendrix>().In(ModuleLoadPhase::AfterSceneLoad).EnabledBy<WendrixConfiguration>().Shown(),
        Module<General::WendrixGeneralAdapter, IWendrixAdapter, General::IGeneralWendrix>()
            .PlaceholderFor<WendrixConfiguration>(),
        Module<General::WendrixTessoraEventBridge>().EnabledBy<WendrixConfiguration>(),
    };
}

}  // namespace App
