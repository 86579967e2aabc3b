/*
 * Keeps the face of the switch in step with the toggle's value, at the start and after each
 * change.
 */
#include "screens/menus/panel/UiToggle.h"

#include "engine/tween/Tween.h"

namespace EuchreGame::UI {

void UiToggle::OnStart() {
    SetState(Toggle->IsOn());
    Toggle->OnValueChanged.Add(this, &UiToggle::SetState);
}

void UiToggle::SetDefaultValue(bool value, bool invokeAction) {
    if (invokeAction) {
        Toggle->SetOn(value);
    } else {
        Toggle->SetOnSilently(value);
    }
    // A silent change calls no handler, so the face has to be set here.
    SetState(value);
}

void UiToggle::SetState(bool state) {
    // A slide still under way is dropped first, or two would pull at the knob.
    Tween::CancelAll(Circle->Object());
    Tween::MoveLocalXy(Circle->Object(), state ? CirclePositionOn : CirclePositionOff, AnimationTime)
        .SetUnscaled()
        .OnComplete(this, [this, state] { Background->SetTint(state ? BackgroundColorOn : BackgroundColorOff); });
}

}  // namespace EuchreGame::UI
