// What differs between the pictures of two frames, so that only that needs painting again.
#pragma once

#include <vector>

#include "base/Geometry.h"
#include "engine/graphics/DrawList.h"

struct FrameChange {
    /// Beyond this many, the areas are joined into one.
    static constexpr std::size_t MostAreas = 8;

    /// Screen rectangles, not overlapping, outside which both pictures are the same.
    std::vector<Rect> Areas;
    /// The size, the scale or the background differs, and with them all of the picture.
    bool IsWhole = false;
    /// Nothing moved, appeared, went or changed its texture: only colours and alphas changed.
    bool IsOnlyColours = false;
    /// Then the most that one channel of a colour moved, out of 255.
    int LargestColourStep = 0;

    bool IsNone() const { return !IsWhole && Areas.empty(); }
};

/// A piece that is alike in both lists, at a place where both paint it in the same order among the others, needs no
/// painting; each other one marks its bounds in the list that has it.
FrameChange CompareFrames(const DrawList& before, const DrawList& after);
