/*
 * Holds an on or off state, mirrored in Mark; OnStart applies the first state silently, while taps
 * report through SetOn.
 */
#include "engine/ui/controls/Toggle.h"

void Toggle::SetOn(bool isOn) {
    if (isOn == _isOn) return;
    SetOnSilently(isOn);
    OnValueChanged.Raise(isOn);
}

void Toggle::SetOnSilently(bool isOn) {
    _isOn = isOn;
    if (Mark) Mark->SetActive(isOn);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (AcceptsInput()) SetOn(!_isOn);
}

void Toggle::OnStart() {
    Control::OnStart();
    SetOnSilently(_isOn);
}
