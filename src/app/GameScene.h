// The scene that the game is played in.
#pragma once

namespace App {

/// Builds the game's logic, its table and its screens, and wires them to each other.
void BuildGameScene();

}  // namespace App
