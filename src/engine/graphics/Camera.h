// The orthographic view of the world.
#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

/// Looks along z from its object's position, y up, and fills the whole screen.
class Camera : public Component {
public:
    explicit Camera(float orthographicSize = 5, Color background = Color::Black());

    /// The oldest live camera; null when there is none.
    static Camera* Main();

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    /// Width over height.
    float Aspect() const;
    /// The part of the world that is in view.
    Rect View() const;

    Affine WorldToScreen() const;
    Vec2 WorldToScreen(Vec3 point) const { return WorldToScreen().Point(point).Xy(); }
    /// At depth 0.
    Vec3 ScreenToWorld(Vec2 pixel) const;

    /// The viewport runs from (0, 0) at the bottom left to (1, 1).
    Vec3 ViewportToWorld(Vec2 fraction) const;

private:
    float _orthographicSize;
    Color _background;
};
