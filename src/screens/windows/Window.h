// The one way in which the game's popups and windows appear and disappear.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "rules/EuchreGameEvents.h"
#include "screens/topbar/TopBarCovers.h"

namespace EuchreGame::UI {

/// The window's own object stays active, so its routines go on while it is hidden. It opens and closes whatever the
/// time scale. An override of `OnStart` calls this class's too.
class Window : public Component {
public:
    void Show();
    void Hide();

    void EnableBackground() const;
    void DisableBackground() const;

    /// From `Show` until the closing animation has ended. A dismissal leaves it as it was.
    bool IsOpened() const { return _isOpened; }
    /// From a dismissal until the next `Show`: whatever the window was asking belongs to a game that is gone.
    bool IsDismissed() const { return _isDismissed; }

    /// Optional.
    Handle<Image> background;
    Handle<SceneObject> content;
    /// The content's scale on the landscape table, and on the portrait one when there is no top notch.
    float m_SizeModifierTablet = 1;
    float m_SizeModifierShortPhone = 1;
    /// For a window that stops time while it is open: `Hide` lets it run again.
    bool ZeroTimeScaleOnShow = false;

protected:
    void OnStart() override;

    /// The content is active and has yet to grow.
    virtual void OnShow() {}
    virtual void OnFinishShowing() {}
    /// The content has yet to shrink. Also runs once in the first frame.
    virtual void OnHide() {}
    /// In place of `OnHide`, when a game starts and closes every window at once, open or not.
    virtual void OnDismissed() {}

    /// These two scale the window's own object, on top of what `Show` and `Hide` do to its content.
    void Grow() const;
    /// `next` is left out if the window is dismissed meanwhile.
    void ShrinkThen(std::function<void()> next);

    static IGameEvents& GameEvents();
    static int UserId();

    /// The window's cover of the top bar, set while its backdrop shows.
    const TopBarCovers::Cover m_TopHud{*this};

private:
    void OnDismiss();
    void FinishShowing();
    void FinishHiding();
    void Conceal() const;
    void FitToScreen() const;
    float ShownScale() const;

    bool _isOpened = false;
    bool _isDismissed = false;
};

}  // namespace EuchreGame::UI
