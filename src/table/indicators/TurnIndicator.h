// The base of what shows that it is one seat's turn to bid or to play.
#pragma once

#include "engine/scene/Component.h"
#include "rules/Seat.h"

namespace EuchreGame {

class TurnIndicator : public Component {
public:
    explicit TurnIndicator(Seat seat) : p_Seat(seat) {}

    /// Hides it, and ends any wait to show it.
    void Disable();

protected:
    virtual void OnOwnTurn() = 0;
    virtual void Hide() = 0;

    void OnStart() override;

    const Seat p_Seat;
};

/// Lights a seat's name for as long as the turn is that seat's: from its start until another seat's starts or the
/// hand ends.
class SeatGlowView final : public TurnIndicator {
public:
    using TurnIndicator::TurnIndicator;

    Handle<SceneObject> glow;

protected:
    void OnOwnTurn() override { glow->SetActive(true); }
    void Hide() override { glow->SetActive(false); }
};

}  // namespace EuchreGame
