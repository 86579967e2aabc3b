// Opens a trick, and closes it once every seat has played.
#pragma once

#include "game/fsm/BaseState.h"

namespace EuchreGame {

class TrickState final : public BaseState {
public:
    using BaseState::BaseState;

    void OnEnterState() override;

private:
    void StartNewTrick();
    void CleanTableUp();
};

}  // namespace EuchreGame
