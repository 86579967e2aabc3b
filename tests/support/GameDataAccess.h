// The tests' one way to the game in progress as the game's own code has it, so that a fixture can set up a position.
#pragma once

#include "game/data/GameData.h"

namespace EuchreGame {

struct GameDataAccess {
    /// Throws InvalidOperation before the first game.
    static Game& MutableCurrentGame() { return GameData::Instance()->MutableCurrentGame(); }
};

}  // namespace EuchreGame
