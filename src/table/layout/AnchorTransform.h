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
    /// Pins to all that the camera shows rather than to the table's view, as a place off the screen must.
    bool FollowsScreen = false;

protected:
    void OnFrame() override {
        using namespace SpriteTransformHelper;
        ApplyPosition(*this, (FollowsScreen ? ScreenPos(Anchor) : WorldPos(Anchor)) + Offset);
    }
};

}  // namespace EuchreGame
