// Puts everything that runs a game, and nothing that shows it, into a scene.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/GameController.h"
#include "rules/configs/GameAssets.h"

namespace EuchreGame {

enum class UserStatistics { Kept, NotKept };

/// Adds the event hub, the game data, the statistics and the game controller as children of `parent`. The first game
/// starts by itself, once the gameplay gate has opened.
GameController& AddGameLogic(SceneObject& parent, const GameAssets& assets,
                             UserStatistics statistics = UserStatistics::Kept);

}  // namespace EuchreGame
