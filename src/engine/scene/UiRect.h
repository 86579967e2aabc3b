// The rectangle of a UI object, anchored in that of its parent.
#pragma once

#include <cstdint>

#include "base/Geometry.h"

class SceneObject;

/// Anchors are fractions of the parent's rectangle, and the pivot a fraction of this one, from the bottom left. The
/// object's origin is its pivot. A new rectangle is 100 by 100, in the middle of its parent.
class UiRect {
public:
    explicit UiRect(SceneObject& object) : _object(object) {}
    UiRect(const UiRect&) = delete;
    UiRect& operator=(const UiRect&) = delete;

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    UiRect& SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    UiRect& SetPivot(Vec2 pivot);

    /// The pivot's distance from the anchors.
    Vec2 AnchoredPosition() const;
    UiRect& SetAnchoredPosition(Vec2 position);
    /// How much larger the rectangle is than the space between its anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    UiRect& SetSizeDelta(Vec2 sizeDelta);

    /// The bottom left corner's distance from `AnchorMin`, and the top right one's from `AnchorMax`.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    UiRect& SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const;
    UiRect& SetSize(Vec2 size) { return SetSizeDelta(size - (Size() - _sizeDelta)); }

    /// Covers the parent, less a margin.
    UiRect& Fill(Vec2 margin = {});
    /// Puts the same fraction of this rectangle and of its parent `position` apart.
    UiRect& Place(Vec2 anchorAndPivot, Vec2 position, Vec2 size);

    /// In the object's own space.
    Rect Local() const;
    /// The upright bounds in world space.
    Rect World() const;
    /// The point that `AnchoredPosition` counts from, in the parent's space.
    Vec2 AnchorPoint() const;

    /// Differs after any change that a layout could depend on: a size, the hierarchy, an active flag, a text.
    static std::uint64_t LayoutRevision();
    static void InvalidateLayout();

private:
    Rect ParentRect() const;
    UiRect& Change(Vec2& member, Vec2 value);

    SceneObject& _object;
    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100, 100};
};
