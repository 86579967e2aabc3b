// Pins any object to a point of the view.
#pragma once

#include "table/layout/SpriteTransformHelper.h"

namespace EuchreGame {

class AnchorTransform final : public Component {
public:
    explicit AnchorTransform(Vec2 anchor = {0.5f, 0.5f}, Vec2 offset = {}) : Anchor(anchor), Offset(offset) {}

    /// From the bottom left.
    Vec2 Anchor;
    Vec2 Offset;

protected:
    void OnFrame() override {
        SpriteTransformHelper::ApplyPosition(*this, SpriteTransformHelper::WorldPos(Anchor) + Offset);
    }
};

}  // namespace EuchreGame
