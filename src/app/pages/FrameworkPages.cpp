#include "app/DebugPageCatalogue.h"
#include "debug/console/DebugConsoleModule.h"
#include "debug/pages/MainPage.h"

namespace App {

using namespace TessoraCore::DebugSystem;

DebugPageCatalogue FrameworkPages() {
    return {
        DebugPage<Pages::MainPage>().Order(0),
        DebugPage<DebugConsoleDebugMenuPage>(),
    };
}

}  // namespace App
