// A glow round one seat's card when it has won the trick.
#pragma once

#include "engine/scene/Component.h"
#include "rules/rounds/Trick.h"

namespace EuchreGame {

/// Follows no event by itself: the shipped table marks the winner by greying the other cards.
class WinnerTrickCardGlow final : public Component {
public:
    explicit WinnerTrickCardGlow(Seat seat) : _seat(seat) {}

    void OnFinishTrick(const Trick& trick) {
        if (trick.WinnerSeat != _seat) return Disable();
        StartRoutine(Flash());
    }
    void Disable() { gameGlow->SetActive(false); }

    Handle<SceneObject> gameGlow;
    float timeUntilShow = 1;
    float timeUntilHide = 0.5f;

protected:
    void OnStart() override { Disable(); }

private:
    Task<> Flash() {
        co_await WaitSeconds(timeUntilShow);
        gameGlow->SetActive(true);
        co_await WaitSeconds(timeUntilHide);
        Disable();
    }

    Seat _seat;
};

}  // namespace EuchreGame
