/*
 * Answers where an object can be touched and how it ranks in depth. A given area is mapped through
 * the canvas transform, while without one the sprite is used through the main camera. In the
 * second case, a missing camera or sprite, or one turned away, yields an empty rectangle and no
 * hits.
 */
#include "engine/ui/TapArea.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Projection.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

namespace {

const SpriteRenderer* FacingSprite(const SceneObject& object) {
    // The camera is checked here, so callers may use `Camera::Main()` whenever they get a sprite.
    const bool facesCamera = Camera::Main() && (object.Pose().Rotation() * Vec3{0, 0, 1}).Z > 0;
    return facesCamera ? object.Find<SpriteRenderer>() : nullptr;
}

}  // namespace

Rect TapArea::ScreenRect() const {
    if (_area) return BoundsOf(*_area, Canvas::ToScreen(Object()));
    const auto* sprite = FacingSprite(Object());
    return sprite ? BoundsOf(sprite->Bounds(), Camera::Main()->WorldToScreen()) : Rect();
}

bool TapArea::Contains(Vec2 screenPoint) const {
    if (_area) return Covers(*_area, Canvas::ToScreen(Object()), screenPoint);
    const auto* sprite = FacingSprite(Object());
    return sprite && sprite->Contains(Camera::Main()->ScreenToWorld(screenPoint).Xy());
}

DrawOrder TapArea::Order() const {
    const auto* drawable = Object().Find<Drawable>();
    return drawable ? drawable->Order() : DrawOrder{.Z = Pose().Position().Z};
}
