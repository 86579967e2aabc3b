// Builds the tools that lie over the table of a test device.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/GameController.h"
#include "table/scene/TableScene.h"

namespace EuchreGame {

/// Adds the `DebugHUD`, the seats' level icons and the `GameConsole`, all of them hidden until a tester asks.
void AddDeveloperOverlay(SceneObject& parent, GameController& controller, const TableScene& table);

}  // namespace EuchreGame
