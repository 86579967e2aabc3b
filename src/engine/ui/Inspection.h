// The screen as a player would describe it: what can be read, and what can be tapped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

struct ScreenItem {
    Handle<SceneObject> Object;
    std::string Name;
    /// Without tags. That of a control is the first text on it.
    std::string Text;
    /// The part that is not clipped away, in screen pixels from the bottom left; empty when it is out of view.
    Rect Bounds;
    /// It listens to the pointer, rather than being only a text.
    bool IsControl = false;
    /// Where a tap really reaches the control, or the one that the text is on, and finds it willing.
    std::optional<Vec2> TapPoint;

    bool Matches(std::string_view textOrName) const { return Text == textOrName || Name == textOrName; }
};

namespace Inspection {

/// Every text and control that is in view and not faded out, from back to front, whether or not something covers it.
std::vector<ScreenItem> Items();

/// Of those with this text or object name, the front-most one that can be tapped, or else the front-most one.
std::optional<ScreenItem> Find(std::string_view textOrName);

/// Those with this text or object name that would be in view but for clipping, from back to front.
std::vector<ScreenItem> FindOutOfView(std::string_view textOrName);

}  // namespace Inspection
