/*
 * Slides the marker whenever the toggle's value changes, and swaps the background once it arrives.
 */
#include "screens/menus/panel/ToggleCustomView.h"

#include "engine/tween/Tween.h"

namespace EuchreGame::UI {

void ToggleCustomView::OnCreate() {
    _toggle = Object().Get<Toggle>();
    _toggle->OnValueChanged.Add(this, &ToggleCustomView::Slide);
}

void ToggleCustomView::Slide(bool isOn) {
    // A tap during the slide would start a second one against the first.
    _toggle->SetInteractable(false);
    Tween::MoveLocal(markerForeground->Object(), isOn ? posEnabled : posDisabled, time).OnComplete(this, [this, isOn] {
        _toggle->SetInteractable(true);
        markerBackground->SetSprite(isOn ? isOnSprite : isOffSprite);
    });
}

}  // namespace EuchreGame::UI
