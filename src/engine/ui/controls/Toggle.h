// A control that a tap switches on and off.
#pragma once

#include "engine/ui/controls/Control.h"

class Toggle : public Control {
public:
    explicit Toggle(bool isOn = false) : _isOn(isOn) {}

    /// Optional: active only while the toggle is on.
    Handle<SceneObject> Mark;
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);
    void SetOnSilently(bool isOn);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnStart() override;

private:
    bool _isOn;
};
