// Lets a finger reach an object of the world.
#pragma once

#include <functional>
#include <optional>

#include "engine/graphics/Drawable.h"

/// The object's `PressListener`s hear of a finger that no UI has caught and no other area covers. Disable the component
/// to let fingers through.
class TapArea final : public Component {
public:
    /// In the object's own space; by default the rectangle of its sprite, while that faces the camera.
    explicit TapArea(std::optional<Rect> area = {}) : _area(area) {}

    Rect ScreenRect() const;
    bool Contains(Vec2 screenPoint) const;
    DrawOrder Order() const;

    /// Optional: tells `Inspection` whether the listeners would act on a tap now. The area catches fingers either way.
    std::function<bool()> IsWilling;

private:
    std::optional<Rect> _area;
};
