// How large a hand's cards are drawn, and how closely they lie.
#pragma once

#include "base/Describe.h"
#include "engine/scene/Component.h"

namespace EuchreGame {

struct HandFanShape {
    float Scale = 1;
    /// From one card to the next, as a part of a card's width. Less is used where the band is too short.
    float Step = 1;
    /// Along the band, in world units.
    float Shift = 0;
};
BOOST_DESCRIBE_STRUCT(HandFanShape, (), (Scale, Step, Shift))

/// For an object with a `SpriteAxisLayout`. It also keeps the object in the middle of its band, so that cards put on
/// its origin are close to their places.
class HandFan final : public Component {
public:
    HandFan(HandFanShape portrait, HandFanShape landscape) : _portrait(portrait), _landscape(landscape) {}

protected:
    void OnFrame() override;

private:
    HandFanShape _portrait;
    HandFanShape _landscape;
};

}  // namespace EuchreGame
