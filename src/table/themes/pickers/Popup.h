// A panel that slides up from below the screen over a dimmed background.
#pragma once

#include "base/Event.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiGroup.h"

namespace EuchreGame {

/// What was chosen in a popup.
struct ThumbnailData {
    /// Empty for a set of card faces.
    Sprite ThumbnailSprite;
    /// The position in the list that was shown.
    int index = 0;
};

/// Moves on unscaled time: the game is paused while a popup is open.
class Popup : public Component {
public:
    Handle<UiGroup> bgGroup;
    Handle<SceneObject> movableContainer;

    /// Both are raised as the slide begins.
    Event<> onShow;
    Event<> onClosed;

    /// Once, right after the popup is made. It leaves the popup closed.
    virtual void Initialise();

    void OnShow();
    void OnClose();

private:
    Vec3 OutOfView() const;
    void CancelSlide();
};

}  // namespace EuchreGame
