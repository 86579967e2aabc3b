/*
 * Builds the scene objects in the order of their use: the event hub and the game data exist before
 * the controller, which reaches both through their instances. The controller comes last and is
 * returned to the caller.
 */
#include "game/GameLogic.h"

#include "game/DebugGameOptions.h"
#include "game/data/GameData.h"
#include "game/statistics/StatisticsEuchre.h"
#include "rules/EuchreGameEvents.h"

namespace EuchreGame {

GameController& AddGameLogic(SceneObject& parent, const GameAssets& assets, UserStatistics statistics) {
    parent.AddChild("EuchreGameEvents").Add<EuchreGameEvents>();
    parent.AddChild("GameData").Add<GameData>(assets.Settings);
    if (statistics == UserStatistics::Kept) parent.AddChild("StatisticsEuchre").Add<Statistics::StatisticsEuchre>();

    SceneObject& controller = parent.AddChild("GameController");
    controller.Add<DebugGameOptions>();
    return controller.Add<GameController>(assets);
}

}  // namespace EuchreGame
