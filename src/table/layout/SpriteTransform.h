// Pins a sprite to a point of the view.
#pragma once

#include "table/layout/SpriteTransformHelper.h"

namespace EuchreGame {

class SpriteTransform final : public Component {
public:
    Vec3 GetPosition() const {
        return Vec3::From(SpriteTransformHelper::Anchored(*Sprite, Anchor, Pivot) + Offset, Pose().Position().Z);
    }

    /// From the top left.
    Vec2 Anchor{0.5f, 0.5f};
    Vec2 Offset;
    Vec2 Pivot{0.5f, 0.5f};
    Handle<SpriteRenderer> Sprite;

protected:
    void OnCreate() override { Sprite = Object().Find<SpriteRenderer>(); }
    void OnFrame() override { Pose().SetPosition(GetPosition()); }
};

}  // namespace EuchreGame
