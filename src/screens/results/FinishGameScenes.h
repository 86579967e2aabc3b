// The two little scenes that play on top of the end-of-game window's panel.
#pragma once

#include "screens/results/FinishGameWindow.h"

namespace EuchreGame::UI {

inline constexpr float FinishGameSceneHeight = 204;

/// A trophy drops onto the panel, before turning rays and under confetti.
void AddWinScene(FinishGameWindow& window, SceneObject& panel);
/// A poor hand sags under a rain cloud.
void AddLoseScene(FinishGameWindow& window, SceneObject& panel);

}  // namespace EuchreGame::UI
