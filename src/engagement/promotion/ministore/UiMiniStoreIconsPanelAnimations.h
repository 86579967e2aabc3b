// How the mini store and its icons pop open and shut.
#pragma once

#include <array>
#include <span>

#include "base/Event.h"
#include "engagement/promotion/ministore/UiMiniStoreIconsPanelFactory.h"
#include "engagement/promotion/ui/PanelAnimations.h"

namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore {

// BuildMiniStore sets the handles, and they must all be set before the first call, as the holders
// are used without a check. `content` lies inside `container` and both are scaled, so what shows
// is the product of the two.
class UiMiniStoreIconsPanelAnimations final : public PanelAnimations {
public:
    Handle<SceneObject> container;
    Handle<SceneObject> content;
    Handle<SceneObject> contentLandscape;
    Handle<SceneObject> contentPortrait;
    Handle<SceneObject> background;
    Handle<UiMiniStoreIconsPanelFactory> PanelFactory;
    bool useExpandMethod = false;

    // Raised by Close alone, once the shrinking ends. The panel passes it on under the same name.
    Event<> OnCloseAnimationFinish;

    void Open(bool ignoreTimeScale);
    void Close(bool ignoreTimeScale);
    void OpenImmediately() { ShowImmediately(true); }
    void CloseImmediately() { ShowImmediately(false); }
    void SetBackground(bool active) { background->SetActive(active); }

    // `x` counts from 1.
    void OpenButtonsFromXandAbove(int x);
    // Leaves the buttons in place at scale zero, ready to grow again.
    void CloseButtonsFromXandAbove(int x);

private:
    void ShowImmediately(bool isShown);
    std::array<Handle<SceneObject>, 4> Holders() const;
    // A view into the factory's list, so it must not be kept across a call that replaces the
    // buttons.
    std::span<const Handle<UiMiniStoreAppIconButton>> ButtonsFrom(int x) const;
};

}  // namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore
