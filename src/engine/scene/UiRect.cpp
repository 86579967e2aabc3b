/*
 * Works out a rectangle on demand from its anchors, pivot and size delta, asking the parent's only
 * where needed. The position lives in the object's `Transform`, as the X and Y of its offset, and
 * `Transform` asks back for the anchor point. Setters that go through `Change` advance a shared
 * counter, which tells layouts that they are stale.
 */
#include "engine/scene/UiRect.h"

#include <utility>

#include "base/Global.h"
#include "engine/scene/SceneObject.h"

namespace {

struct LayoutChanges {
    std::uint64_t Count = 1;
};

}  // namespace

UiRect& UiRect::SetAnchors(Vec2 min, Vec2 max) {
    return Change(_anchorMin, min).Change(_anchorMax, max);
}

UiRect& UiRect::SetPivot(Vec2 pivot) {
    return Change(_pivot, pivot);
}

Vec2 UiRect::AnchoredPosition() const {
    return _object.Pose()._offset.Xy();
}

UiRect& UiRect::SetAnchoredPosition(Vec2 position) {
    Vec3& offset = _object.Pose()._offset;
    offset = Vec3::From(position, offset.Z);
    return *this;
}

UiRect& UiRect::SetSizeDelta(Vec2 sizeDelta) {
    return Change(_sizeDelta, sizeDelta);
}

UiRect& UiRect::SetOffsets(Vec2 min, Vec2 max) {
    // The pivot lies at its own fraction between the offsets: on one axis, min 10, max -30 and
    // pivot 0.5 give a size delta of -40 and a position of -10.
    return SetSizeDelta(max - min).SetAnchoredPosition(min + (max - min) * _pivot);
}

Vec2 UiRect::Size() const {
    // With anchors 0 and 1 in a parent 200 wide, a delta of -20 gives 180.
    return _anchorMin == _anchorMax ? _sizeDelta : ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
}

UiRect& UiRect::Fill(Vec2 margin) {
    return SetAnchors({0, 0}, {1, 1}).SetOffsets(margin, -margin);
}

UiRect& UiRect::Place(Vec2 anchorAndPivot, Vec2 position, Vec2 size) {
    SetAnchors(anchorAndPivot, anchorAndPivot).SetPivot(anchorAndPivot);
    return SetAnchoredPosition(position).SetSizeDelta(size);
}

Rect UiRect::Local() const {
    const Vec2 size = Size();
    return {-size.X * _pivot.X, -size.Y * _pivot.Y, size.X, size.Y};
}

Rect UiRect::World() const {
    const Rect local = Local();
    const Affine toWorld = _object.Pose().LocalToWorld();
    const Vec2 center = toWorld.Point(Vec3::From(local.Center())).Xy();
    const Vec3 across = toWorld.AxisX * (local.Width / 2);
    const Vec3 up = toWorld.AxisY * (local.Height / 2);
    // Absolute values keep the bounds upright under rotation: 100 by 50, turned by 90 degrees,
    // reaches 25 across and 50 up.
    const Vec2 reach{std::abs(across.X) + std::abs(up.X), std::abs(across.Y) + std::abs(up.Y)};
    return Rect::Between(center - reach, center + reach);
}

Vec2 UiRect::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

std::uint64_t UiRect::LayoutRevision() {
    return Global<LayoutChanges>::Get().Count;
}

void UiRect::InvalidateLayout() {
    ++Global<LayoutChanges>::Get().Count;
}

UiRect& UiRect::Change(Vec2& member, Vec2 value) {
    // Setting an equal value leaves the revision alone, so it causes no new layout.
    if (std::exchange(member, value) != value) InvalidateLayout();
    return *this;
}

Rect UiRect::ParentRect() const {
    const UiRect* parent = _object.Parent() ? _object.Parent()->FindBox() : nullptr;
    return parent ? parent->Local() : Rect();
}
