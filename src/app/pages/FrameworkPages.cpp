/*
 * Lists the debug pages that show the framework and the running program. No entry names a module
 * dependency or a remote config key.
 */
#include "app/DebugPageCatalogue.h"
#include "debug/console/DebugConsoleModule.h"
#include "debug/pages/MainPage.h"
#include "debug/pages/framework/MediatorDebugPage.h"
#include "debug/pages/framework/UserDistractionsDebugPage.h"
#include "debug/pages/program/ConfigurationsDebugPage.h"
#include "debug/pages/program/LoadedAssembliesDebugPage.h"
#include "debug/pages/program/LoadedClassesDebugPage.h"

namespace App {

using namespace TessoraCore::DebugSystem;

DebugPageCatalogue FrameworkPages() {
    // MainPage takes Order(0), one below the Order(1) of InfoPage in CorePages; the other entries
    // here set no order.
    return {
        DebugPage<Pages::MainPage>().Order(0),
        DebugPage<DebugConsoleDebugMenuPage>(),
        DebugPage<TessoraCore::Mediator::MediatorDebugPage>(),
        DebugPage<Pages::UserDistractionsDebugPage>(),
        DebugPage<Pages::ConfigurationsDebugPage>(),
        DebugPage<Pages::LoadedAssembliesDebugPage>(),
        DebugPage<Pages::LoadedClassesDebugPage>(),
    };
}

}  // namespace App
