/*
 * Puts together the windows over the table: prompts, top bar, menus, results and the new game
 * window. The registry is created first because the prompts and menus are handed it. The result of
 * `AddMrecPlace` is likewise needed by the top bar and by three of the later windows.
 */
#include "screens/GameWindows.h"

#include <string>
#include <utility>

#include "kit/Surfaces.h"
#include "screens/menus/Menus.h"
#include "screens/newgame/NewGameWindow.h"
#include "screens/prompts/Prompts.h"
#include "screens/results/FinishGameWindow.h"
#include "screens/results/FinishRoundMisdealWindow.h"
#include "screens/results/FinishRoundWindow.h"
#include "screens/topbar/TopBarLayout.h"
#include "screens/windows/WindowFrame.h"
#include "screens/windows/WindowRegistry.h"

namespace EuchreGame::UI {
namespace {

// Returns the scene object instead of the canvas, as that is what the window builders take.
SceneObject& AddCanvas(std::string name, int sortOrder) {
    return Kit::MakeCanvas(SceneObject::Create(std::move(name)), sortOrder).Object();
}

}  // namespace

void AddWindows(const TableScene& table, const std::shared_ptr<Configurations>& configurations,
                ThemeController& themes) {
    auto& registry = SceneObject::Create("WindowRegistry").Add<WindowRegistry>();
    registry.themeController = themes;

    AddPrompts(table, configurations, registry);
    const MrecPlace& mrec = AddMrecPlace();
    AddTopBar(table, mrec);
    AddMenus(table, configurations, registry);

    // The three result windows share this canvas and therefore its sort order, while the new game
    // window gets a canvas and layer of its own.
    SceneObject& results = AddCanvas("Results", WindowLayers::Results);
    AddMisdealWindow(results, configurations);
    AddFinishRoundWindow(results, configurations, *mrec.Reference);
    AddFinishGameWindow(results, configurations, *mrec.Reference);
    registry.newGameWindow = AddNewGameWindow(AddCanvas("NewGameCanvas", WindowLayers::NewGame), *mrec.Reference);
}

}  // namespace EuchreGame::UI
