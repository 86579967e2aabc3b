// Tells the user, a moment into their turn, that the game is waiting for them.
#pragma once

#include "game/AnimationTimings.h"
#include "table/indicators/TurnIndicator.h"

namespace EuchreGame {

/// Only the bottom seat's ever shows.
class PlayerTurnLabelView final : public TurnIndicator {
public:
    using TurnIndicator::TurnIndicator;

    Handle<SceneObject> currentPlayerLabel;
    bool isEnabled = true;

protected:
    void OnOwnTurn() override { StartRoutine(ShowAfterDelay()); }
    void Hide() override { currentPlayerLabel->SetActive(false); }

private:
    Task<> ShowAfterDelay() {
        co_await WaitSeconds(AnimationHelper::AnimationConfig().TimeForGlowOfPlayer);
        if (p_Seat == Seat::Bottom) currentPlayerLabel->SetActive(isEnabled);
    }
};

}  // namespace EuchreGame
