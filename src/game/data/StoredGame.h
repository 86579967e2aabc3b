// Tells a stored game that the state machine can take up from one that is damaged.
#pragma once

#include "rules/match/Game.h"

namespace EuchreGame {

/// True when the game has all its parts, and those that its state needs in order to go on.
bool IsSoundGame(const Game& game);

}  // namespace EuchreGame
