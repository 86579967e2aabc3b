/*
 * Holds the screen's shape as currently turned, together with the number of quarter turns that
 * names its orientation. Turning rewrites the size and the cutouts in place, so the getters need
 * no conversion. Shape and turn must change together, or Orientation() would no longer match the
 * size.
 */
#include "engine/app/Screen.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "base/Global.h"

namespace {

using enum ScreenOrientation;

/// Each a quarter turn of the device, anticlockwise, from the one before.
constexpr std::array Turns = {Portrait, LandscapeLeft, PortraitUpsideDown, LandscapeRight};

struct ScreenState {
    ScreenShape Shape;
    std::size_t Turn = 0;
    std::set<ScreenOrientation> Allowed{Turns.begin(), Turns.end()};

    // Moves a point (x, y) to (height - y, x), so the top edge becomes the left one. On a 1080 by
    // 2340 screen, a cutout at (400, 2240) of 280 by 100 goes to (0, 400) and measures 100 by 280.
    // The old height is needed, so the swap comes after the loop.
    void TurnOnce() {
        for (Rect& cutout : Shape.Cutouts) {
            cutout = {static_cast<float>(Shape.Height) - cutout.Max().Y, cutout.X, cutout.Height, cutout.Width};
        }
        std::swap(Shape.Width, Shape.Height);
        Turn = (Turn + 1) % Turns.size();
    }
};

ScreenState& State() {
    return Global<ScreenState>::Get();
}

}  // namespace

int Screen::Width() {
    return State().Shape.Width;
}

int Screen::Height() {
    return State().Shape.Height;
}

Vec2 Screen::Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

float Screen::Dpi() {
    return State().Shape.Dpi;
}

const std::vector<Rect>& Screen::Cutouts() {
    return State().Shape.Cutouts;
}

// Each cutout trims one side only, and top and bottom are tested first, so one in a corner costs
// height, not width. A cutout from 2240 up to the top of a 2340 high screen brings the upper limit
// down to 2240.
Rect Screen::SafeArea() {
    const Vec2 size = Size();
    Vec2 min;
    Vec2 max = size;
    for (const Rect& cutout : Cutouts()) {
        if (cutout.Max().Y >= size.Y) {
            max.Y = std::min(max.Y, cutout.Y);
        } else if (cutout.Y <= 0) {
            min.Y = std::max(min.Y, cutout.Max().Y);
        } else if (cutout.X <= 0) {
            min.X = std::max(min.X, cutout.Max().X);
        } else if (cutout.Max().X >= size.X) {
            max.X = std::min(max.X, cutout.X);
        }
    }
    return Rect::Between(min, max);
}

ScreenOrientation Screen::Orientation() {
    return Turns[State().Turn];
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    const auto isWanted = [orientation](ScreenOrientation turn) {
        return orientation == AutoRotation ? IsRotationAllowed(turn) : turn == orientation;
    };
    // Unknown matches no turn, nor does AutoRotation when every orientation is forbidden; the loop
    // below would then never end. With a match it ends after at most three turns.
    if (std::ranges::none_of(Turns, isWanted)) return;
    while (!isWanted(Orientation())) State().TurnOnce();
}

bool Screen::IsRotationAllowed(ScreenOrientation orientation) {
    return State().Allowed.contains(orientation);
}

void Screen::AllowRotation(ScreenOrientation orientation, bool isAllowed) {
    if (isAllowed) {
        State().Allowed.insert(orientation);
    } else {
        State().Allowed.erase(orientation);
    }
}

void Screen::SetShape(ScreenShape shape) {
    // The index into Turns: a wide shape starts as LandscapeLeft, a tall or square one as
    // Portrait. The allowed orientations are left as they were.
    State().Turn = shape.Width > shape.Height ? 1 : 0;
    State().Shape = std::move(shape);
}
