// One step of a motion at constant speed.
#pragma once

#include "base/Geometry.h"

namespace EuchreGame {

/// Never goes past the target.
inline Vec2 StepTowards(Vec2 from, Vec2 target, float step) {
    const Vec2 way = target - from;
    const float distance = way.Length();
    return distance == 0 || distance <= step ? target : from + way * (step / distance);
}

}  // namespace EuchreGame
