// Makes the computer player of a level.
#pragma once

#include <memory>

#include "ai/AiBase.h"

namespace EuchreGame::Ai::AiFactory {

/// Throws std::out_of_range for a value that is no level.
std::unique_ptr<AiBase> Create(AiType type, const IGame& game, const IPlayerController& controller);

}  // namespace EuchreGame::Ai::AiFactory
