/*
 * Picks the `AiBase` subclass for a level; the player keeps references to both arguments, so they
 * must outlive it.
 */
#include "ai/AiFactory.h"

#include <stdexcept>

#include "ai/players/AiLevels.h"

namespace EuchreGame::Ai {

std::unique_ptr<AiBase> AiFactory::Create(AiType type, const IGame& game, const IPlayerController& controller) {
    switch (type) {
        case AiType::AiHard: return std::make_unique<AiHard>(game, controller);
        case AiType::AiNormal: return std::make_unique<AiNormal>(game, controller);
        case AiType::AiEasy: return std::make_unique<AiEasy>(game, controller);
    }
    // Having no default case lets compilers warn about a level that the switch misses.
    throw std::out_of_range("type is out of range.");
}

}  // namespace EuchreGame::Ai
