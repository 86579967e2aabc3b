// The slides with which menu panels come and go.
#pragma once

#include "base/Handler.h"
#include "engine/scene/SceneObject.h"

namespace TessoraCore::Utilities {

/// A slide covers the panel's own height or width in real time, and replaces any tween that the panel has. It throws
/// std::invalid_argument for an object without a UI rectangle.
class UiAnimation {
public:
    /// In from below, and out the same way.
    static void AnimateVerticalPanel(SceneObject& panel, bool appear, Handler<> onComplete = {});
    /// In from the left, and out the same way.
    static void AnimateHorizontalPanel(SceneObject& panel, bool appear, Handler<> onComplete = {});
    /// With a negative `side` the panel moves to the right, otherwise to the left.
    static void AnimateHorizontalPanel(SceneObject& panel, bool appear, int side, Handler<> onComplete);

    // The anchored y that puts a panel, anchored at the height of its pivot, just outside the container.
    static float GetPanelHiddenBottomPositionY(const UiRect& container, const UiRect& panel);
    static float GetPanelHiddenTopPositionY(const UiRect& container, const UiRect& panel);
};

}  // namespace TessoraCore::Utilities
