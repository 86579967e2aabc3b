// Where the device's screen lies in a window: as large as fits, in the middle.
#pragma once

#include <algorithm>
#include <cmath>

#include "base/Geometry.h"

/// A window's pixels count from its top left.
struct Viewport {
    Viewport(Vec2 screenSize, Vec2 windowSize)
        : Scale(ScaleFor(screenSize, windowSize)),
          Origin{std::floor((windowSize.X - std::round(screenSize.X * Scale)) / 2),
                 std::ceil((windowSize.Y + std::round(screenSize.Y * Scale)) / 2)} {}

    Vec2 ToWindow(Vec2 screenPoint) const { return Origin + screenPoint * Vec2{Scale, -Scale}; }
    Vec2 ToScreen(Vec2 windowPoint) const { return (windowPoint - Origin) * Vec2{1 / Scale, -1 / Scale}; }

    float Scale;
    /// The screen's bottom left corner, on a whole pixel so that snapped shapes stay sharp.
    Vec2 Origin;

private:
    /// A window that has the screen's shape but for rounding is filled, rather than left with a hairline of a bar.
    static float ScaleFor(Vec2 screenSize, Vec2 windowSize) {
        const auto [fitting, filling] = std::minmax({windowSize.X / screenSize.X, windowSize.Y / screenSize.Y});
        return (screenSize * filling - windowSize).Length() <= 1.5f ? filling : fitting;
    }
};
