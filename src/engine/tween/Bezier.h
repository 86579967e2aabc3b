// A curved path between two points.
#pragma once

#include "base/Geometry.h"

/// A cubic curve: it leaves `Start` towards `StartControl` and comes to `End` from `EndControl`.
struct Bezier {
    Vec3 Start;
    Vec3 StartControl;
    Vec3 EndControl;
    Vec3 End;

    constexpr Vec3 At(float t) const {
        const float u = 1 - t;
        return Start * (u * u * u) + StartControl * (3 * u * u * t) + EndControl * (3 * u * t * t) + End * (t * t * t);
    }
};
