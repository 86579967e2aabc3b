// The start of a new game.
#pragma once

#include "game/fsm/BaseState.h"

namespace EuchreGame {

class StartGameState final : public BaseState {
public:
    using BaseState::BaseState;

    void OnEnterState() override;

private:
    void StartNewGame();
};

}  // namespace EuchreGame
