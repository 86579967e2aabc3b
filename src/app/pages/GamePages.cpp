/*
 * Lists the game's own debug page, which declares no dependency, order or key.
 */
#include "app/DebugPageCatalogue.h"
#include "debug/game/EuchreDebugPage.h"

namespace App {

using TessoraCore::DebugSystem::DebugPage;

DebugPageCatalogue GamePages() {
    return {
        DebugPage<EuchreGame::EuchreDebugPage>(),
    };
}

}  // namespace App
