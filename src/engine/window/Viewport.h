// Where the device's screen lies in a window: as large as fits, in the middle.
#pragma once

#include <algorithm>
#include <cmath>

#include "base/Geometry.h"

/// A window's pixels count from its top left.
struct Viewport {
    Viewport(Vec2 screenSize, Vec2 windowSize)
        : Scale(std::min(windowSize.X / screenSize.X, windowSize.Y / screenSize.Y)),
          Origin{std::floor((windowSize.X - std::round(screenSize.X * Scale)) / 2),
                 std::ceil((windowSize.Y + std::round(screenSize.Y * Scale)) / 2)} {}

    Vec2 ToWindow(Vec2 screenPoint) const { return Origin + screenPoint * Vec2{Scale, -Scale}; }
    Vec2 ToScreen(Vec2 windowPoint) const { return (windowPoint - Origin) * Vec2{1 / Scale, -1 / Scale}; }

    float Scale;
    /// The screen's bottom left corner, on a whole pixel so that snapped shapes stay sharp.
    Vec2 Origin;
};
