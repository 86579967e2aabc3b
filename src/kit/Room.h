// What of the screen a dialog or window may take: the safe area without the strip that the app keeps for its footer
// banner, which is drawn over the app and would hide whatever lay beneath it.
#pragma once

#include <functional>

#include "base/Geometry.h"
#include "engine/scene/Component.h"

namespace Kit {

/// The strip kept for the footer, along the bottom of the screen or, when the footer is shown there, along its top.
struct FooterStrip {
    /// In pixels.
    float Height = 0;
    bool IsOnTop = false;
};

/// Tells the kit where to learn the strip. It is asked whenever a surface lays itself out, so it follows every change.
void SetFooterStripSource(std::function<FooterStrip()> source);

/// In pixels, from the bottom left.
Rect Room();

/// Keeps a panel within the `Room`: lifted clear of the strip, and drawn smaller when it is taller than the room. It
/// does nothing while the panel lies within the room where its parent put it, and holds still while something above it
/// grows or moves, so that it does not chase an animation.
class StaysInRoom final : public Component {
private:
    void OnLateFrame() override;
    /// Puts the panel back where its parent put it.
    void Undo();

    /// What this component has added to the panel's place and taken from its size, in its parent's units.
    Vec2 _shift;
    float _scale = 1;
};

}  // namespace Kit
