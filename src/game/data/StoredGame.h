// Tells a stored game that the state machine can take up from one that is damaged.
#pragma once

#include <optional>
#include <string>

#include "rules/match/Game.h"

namespace EuchreGame {

/// The first check that the game fails, as a sentence: it must have all its parts, and those that its state needs
/// in order to go on. None when the state machine can take it up.
std::optional<std::string> FindDamage(const Game& game);

}  // namespace EuchreGame
