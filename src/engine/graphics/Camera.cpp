/*
 * Maps between world, screen pixels and viewport fractions. `View` derives the visible rectangle
 * from the object's position and the screen's shape, and the conversions build on it.
 */
#include "engine/graphics/Camera.h"

#include "engine/app/Screen.h"
#include "engine/graphics/Roster.h"

Camera::Camera(float orthographicSize, Color background)
    : _orthographicSize(orthographicSize), _background(background) {
    Roster<Camera>::Enrol(*this);
}

Camera* Camera::Main() {
    const auto cameras = Roster<Camera>::Live();
    return cameras.empty() ? nullptr : cameras.front();
}

float Camera::Aspect() const {
    return Screen::Size().X / Screen::Size().Y;
}

Rect Camera::View() const {
    const Vec2 center = Pose().Position().Xy();
    // At size 5 on a 1600 by 800 screen the reach is 10 by 5.
    const Vec2 reach{_orthographicSize * Aspect(), _orthographicSize};
    return Rect::Between(center - reach, center + reach);
}

Affine Camera::WorldToScreen() const {
    const Rect view = View();
    // One scale serves both axes, since the view has the screen's proportions; an empty view gives
    // 0 instead of a division by zero.
    const float scale = view.IsEmpty() ? 0 : Screen::Size().Y / view.Height;
    return Affine::From(Vec3::From(-view.Min() * scale), {}, Vec3::All(scale));
}

Vec3 Camera::ScreenToWorld(Vec2 pixel) const {
    return ViewportToWorld({pixel.X / Screen::Size().X, pixel.Y / Screen::Size().Y});
}

Vec3 Camera::ViewportToWorld(Vec2 fraction) const {
    const Rect view = View();
    return Vec3::From(view.Min() + view.Size() * fraction);
}
