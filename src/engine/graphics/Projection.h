// From a point that the viewer sees back to the flat object that it lies on.
#pragma once

#include <optional>

#include "base/Geometry.h"

/// The area that two vectors span; negative when the turn from `a` to `b` is clockwise.
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.X * b.Y - a.Y * b.X;
}

/// The point of the plane z = 0 that the mapping puts at `point`, depth aside; nothing when the plane is seen edge on.
inline std::optional<Vec2> Unproject(const Affine& mapping, Vec2 point) {
    const float area = Cross(mapping.AxisX.Xy(), mapping.AxisY.Xy());
    if (std::abs(area) < 1e-12f) return std::nullopt;
    const Vec2 way = point - mapping.Origin.Xy();
    return Vec2{Cross(way, mapping.AxisY.Xy()), Cross(mapping.AxisX.Xy(), way)} / area;
}

inline bool Covers(Rect rect, const Affine& mapping, Vec2 point) {
    const auto local = Unproject(mapping, point);
    return local && rect.Contains(*local);
}
