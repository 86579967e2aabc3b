#include "app/GameScene.h"

#include <memory>

#include "app/GameWiring.h"
#include "app/MoreGames.h"
#include "game/GameLogic.h"
#include "rules/hooks/Wiring.h"
#include "screens/GameWindows.h"
#include "screens/adaptation/GameViewDeviceTypeAdjuster.h"
#include "screens/consent/ConsentScreen.h"
#include "table/TableHooks.h"
#include "table/scene/TableScene.h"
#include "table/sounds/SceneSounds.h"
#include "table/themes/Themes.h"

namespace App {

using namespace EuchreGame;

void BuildGameScene() {
    const GameAssets assets = GameAssets::Load();
    SceneObject& game = SceneObject::Create("Game");
    ThemeController& themes = AddThemesAndSounds(game, assets.Settings);
    Wire<IGameSounds>(std::make_shared<SceneSounds>());
    AddGameLogic(game, assets);

    const TableScene table = BuildTable(assets.Settings);
    Wire<ITableHooks>(std::make_shared<TableHooks>(table));
    AddGameViewAdjusters(game, table);

    AddMoreGames();
    UI::AddWindows(table, assets.Settings, themes);
    WirePromptsAndAnalytics();
    UI::AddConsentScreen(game);
}

}  // namespace App
