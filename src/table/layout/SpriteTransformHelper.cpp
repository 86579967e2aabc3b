/*
 * Derives the table's edges from the main camera's size and aspect, and places sprites between
 * them. The other edges and both world sizes follow from `Up`, so the table scale reaches them all
 * through it, while `ScreenView` asks the camera directly and leaves the scale out. A sprite's
 * place is a point between two edges, moved by its pivot's share of its size.
 */
#include "table/layout/SpriteTransformHelper.h"

#include "base/Errors.h"
#include "base/Global.h"
#include "base/Maths.h"
#include "core/utilities/ui/CameraExtensions.h"

namespace EuchreGame::SpriteTransformHelper {

using TessoraCore::Utilities::CameraHelper;

namespace {

struct Margins {
    Handle<const Camera> ScaledBy;
    float TableScale = 1;
};

}  // namespace

float TableScale() {
    const Margins& margins = Global<Margins>::Get();
    // The scale counts only while the camera it was set for is still the main one.
    return margins.ScaledBy && margins.ScaledBy == CameraHelper::Main().Get() ? margins.TableScale : 1;
}

void SetTableScale(const Camera& camera, float scale) {
    Global<Margins>::Get() = {.ScaledBy = &camera, .TableScale = scale};
}

Rect ScreenView() {
    return CameraHelper::Main()->View();
}

float Aspect() {
    return CameraHelper::Main()->Aspect();
}

float Up() {
    // `CameraZoom` divides the camera's size by the scale; multiplying here undoes that, so the
    // table's edges stay put when it is drawn smaller.
    return CameraHelper::Main()->OrthographicSize() * TableScale();
}

float Down() {
    return -Up();
}

float Left() {
    return -Right();
}

float Right() {
    return Up() * Aspect();
}

float WorldSizeHeight() {
    return 2 * Up();
}

float WorldSizeWidth() {
    return 2 * Right();
}

const Sprite& GetSprite(const SpriteRenderer& renderer) {
    if (!renderer.GetSprite()) throw InvalidOperation("Set a sprite to the SpriteRenderer " + renderer.Object().Name());
    return renderer.GetSprite();
}

float WorldWidth(const Sprite& sprite) {
    return sprite.Bounds().Width;
}

float WorldHeight(const Sprite& sprite) {
    return sprite.Bounds().Height;
}

Vec2 GetPosition(const Component& component) {
    return component.Pose().Position().Xy();
}

void ApplyPosition(const Component& component, Vec2 pos) {
    component.Pose().SetPosition(Vec3::From(pos, component.Pose().Position().Z));
}

float AnchoredPos(float anchor, float min, float max) {
    return Lerp(min, max, anchor);
}

float WorldPos(float anchor, float pivot, float min, float max, float size) {
    // Pivot 0.5 centres the sprite on its anchor. Between -4 and 4, a sprite of size 2 at anchor 0
    // lies at -3 with pivot 1, just inside the edge, and at -5 with pivot 0, just outside.
    return AnchoredPos(anchor, min, max) + (Clamp01(pivot) - 0.5f) * size;
}

Vec2 WorldPos(Vec2 anchor) {
    return {AnchoredPos(anchor.X, Left(), Right()), AnchoredPos(anchor.Y, Down(), Up())};
}

Vec2 ScreenPos(Vec2 anchor) {
    const Rect view = ScreenView();
    return {AnchoredPos(anchor.X, view.Min().X, view.Max().X), AnchoredPos(anchor.Y, view.Min().Y, view.Max().Y)};
}

Vec2 AnchoredHorisontal(const SpriteRenderer& renderer, float anchor, float pivot) {
    return {WorldPos(anchor, pivot, Left(), Right(), WorldWidth(GetSprite(renderer))), 0};
}

Vec2 AnchoredVertical(const SpriteRenderer& renderer, float anchor, float pivot) {
    // `Up` is passed as the minimum, so anchor 0 is the top, yet the pivot's part is still added
    // upwards: here pivot 0 hangs the sprite just below the top edge.
    return {0, WorldPos(anchor, pivot, Up(), Down(), WorldHeight(GetSprite(renderer)))};
}

Vec2 Anchored(const SpriteRenderer& renderer, Vec2 anchor, Vec2 pivot) {
    // Each part leaves the other axis at 0, so the sum joins them.
    return AnchoredHorisontal(renderer, anchor.X, pivot.X) + AnchoredVertical(renderer, anchor.Y, pivot.Y);
}

}  // namespace EuchreGame::SpriteTransformHelper
