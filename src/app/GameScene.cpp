/*
 * Builds the scene from the bottom up: assets, themes and sounds, the logic, the table, the
 * screens and at last the developer tools. Later steps take what earlier ones return, so the order
 * can't be changed freely. Parts that don't take each other as arguments meet through Wire, which
 * puts an implementation behind an interface.
 */
#include "app/GameScene.h"

#include <memory>

#include "app/GameWiring.h"
#include "app/MoreGames.h"
#include "debug/game/CrashBreadcrumbHistoryStarter.h"
#include "debug/game/DeveloperOverlay.h"
#include "debug/game/TicketDummy.h"
#include "engine/app/Application.h"
#include "framework/contracts/debugmenu/IDebugMenuController.h"
#include "framework/modules/Services.h"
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

namespace {

void AddDeveloperTools(SceneObject& game, GameController& controller, const TableScene& table) {
    game.AddChild("CrashHistory").Add<CrashBreadcrumbHistoryStarter>();

    // The service may be absent, so it is tested before it is asked whether it is enabled.
    const auto testDevice = TessoraCore::Services::TestDevice();
    if (testDevice && testDevice->IsEnabled()) AddDeveloperOverlay(game, controller, table);

    if (Application::Facts().IsEditor) {
        SceneObject::Create("TicketDummy").Add<TicketDummy>(TicketSettings::Load());
        Wire<IScriptedDeal>(std::make_shared<TicketDeal>());
    }
}

}  // namespace

void BuildGameScene() {
    const GameAssets assets = GameAssets::Load();
    SceneObject& game = SceneObject::Create("Game");
    ThemeController& themes = AddThemesAndSounds(game, assets.Settings);
    Wire<IGameSounds>(std::make_shared<SceneSounds>());
    GameController& controller = AddGameLogic(game, assets);

    const TableScene table = BuildTable(assets.Settings);
    Wire<ITableHooks>(std::make_shared<TableHooks>(table));
    AddGameViewAdjusters(game, table);

    // This may wire IMoreGames, an interface that belongs to the screens, so it has to run before
    // AddWindows builds them.
    AddMoreGames();
    UI::AddWindows(table, assets.Settings, themes);
    WirePromptsAndAnalytics();
    UI::AddConsentScreen(game);
    // Last, because it takes both the controller and the finished table.
    AddDeveloperTools(game, controller, table);
}

}  // namespace App
