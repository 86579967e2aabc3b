// Short names for switching controls and objects on and off.
#pragma once

#include "engine/ui/controls/Control.h"

// Switches a control's interactable flag or an object's active state; the overloads that take a
// component act on the whole object that holds it, not on the component alone.
class UiHelper {
public:
    static void Enable(Control& control) { control.SetInteractable(true); }
    static void Disable(Control& control) { control.SetInteractable(false); }

    static void Activate(SceneObject& object) { object.SetActive(true); }
    static void Deactivate(SceneObject& object) { object.SetActive(false); }
    static void Activate(const Component& control) { Activate(control.Object()); }
    static void Deactivate(const Component& control) { Deactivate(control.Object()); }
};
