// What all controls share: they can be pressed, and switched off.
#pragma once

#include "base/Event.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Graphic.h"

enum class ControlState { Normal, Pressed, Disabled };

struct StateShades {
    Color Normal = Color::White();
    Color Pressed{0.8f, 0.8f, 0.8f, 1};
    Color Disabled{1, 1, 1, 0.45f};
    /// Unscaled.
    float FadeSeconds = 0.08f;
};

class Control : public Component, public PressListener {
public:
    /// Takes the shade of the state. By default it is the graphic on the control's own object.
    Handle<Graphic> Target;
    StateShades Shades;
    /// For looks that a shade cannot give.
    Event<ControlState> OnStateChanged;

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable);
    /// Live and interactable, as is every group above it.
    bool AcceptsInput() const;
    ControlState State() const { return _state; }

    void OnPointerDown(const PointerEvent& /*event*/) override { SetPressed(AcceptsInput()); }
    void OnPointerEnter(const PointerEvent& /*event*/) override { SetPressed(AcceptsInput()); }
    void OnPointerExit(const PointerEvent& /*event*/) override { SetPressed(false); }
    void OnPointerUp(const PointerEvent& /*event*/) override { SetPressed(false); }

protected:
    void OnEnable() override;
    /// Shows the state again, for the parts that were wired after the control was added.
    void OnStart() override { ShowState(); }
    void OnDisable() override { SetPressed(false); }

private:
    void ShowState();
    void SetPressed(bool isPressed);
    void ChangeState(ControlState state);
    Graphic* ShadedGraphic() const;
    Color StateShade() const;
    Task<> Fade(Handle<Graphic> graphic);

    bool _isInteractable = true;
    ControlState _state = ControlState::Normal;
    TaskHandle _fade;
};
