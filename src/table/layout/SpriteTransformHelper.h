// The edges of the main camera's view, and where a sprite lies that is pinned to a fraction of it.
#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"

/// World units, measured from the origin, on which the camera is centred while the table is drawn at its usual size.
/// Anchors and pivots are kept within 0 to 1.
namespace EuchreGame::SpriteTransformHelper {

/// How much smaller than usual the table is drawn, so that it fits above the footer banner's strip (`FooterMargin`); 1
/// for not at all. The camera then shows more than the table's view, to whose edges the ones below keep.
float TableScale();
/// For the main camera only: a table made anew, with a camera of its own, starts at its usual size.
void SetTableScale(const Camera& camera, float scale);
/// All that the camera shows.
Rect ScreenView();

float Aspect();
float Up();
float Down();
float Left();
float Right();
float WorldSizeHeight();
float WorldSizeWidth();

inline Vec2 UpPos() {
    return {0, Up()};
}
inline Vec2 DownPos() {
    return {0, Down()};
}
inline Vec2 LeftPos() {
    return {Left(), 0};
}
inline Vec2 RightPos() {
    return {Right(), 0};
}
inline Vec2 LeftUp() {
    return LeftPos() + UpPos();
}
inline Vec2 LeftDown() {
    return LeftPos() + DownPos();
}
inline Vec2 RightUp() {
    return RightPos() + UpPos();
}
inline Vec2 RightDown() {
    return RightPos() + DownPos();
}

/// Throws InvalidOperation for a renderer that has none.
const Sprite& GetSprite(const SpriteRenderer& renderer);
/// Without the object's scale.
float WorldWidth(const Sprite& sprite);
float WorldHeight(const Sprite& sprite);

Vec2 GetPosition(const Component& component);
/// Keeps the depth.
void ApplyPosition(const Component& component, Vec2 pos);

float AnchoredPos(float anchor, float min, float max);
float WorldPos(float anchor, float pivot, float min, float max, float size);
/// From the bottom left.
Vec2 WorldPos(Vec2 anchor);
/// From the bottom left of all that the camera shows.
Vec2 ScreenPos(Vec2 anchor);

/// These three count from the top left.
Vec2 AnchoredHorisontal(const SpriteRenderer& renderer, float anchor, float pivot);
Vec2 AnchoredVertical(const SpriteRenderer& renderer, float anchor, float pivot);
Vec2 Anchored(const SpriteRenderer& renderer, Vec2 anchor, Vec2 pivot);

}  // namespace EuchreGame::SpriteTransformHelper
