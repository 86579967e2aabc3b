// A control that is tapped to do something.
#pragma once

#include "engine/ui/controls/Control.h"

class Button : public Control {
public:
    Event<> OnClick;

    void OnPointerClick(const PointerEvent& /*event*/) override {
        if (AcceptsInput()) OnClick.Raise();
    }
};
