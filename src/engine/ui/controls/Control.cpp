/*
 * Keeps a control's state and shows it as a shade on a graphic. Pointer events and
 * `SetInteractable` both lead to `ChangeState`, which replaces the running fade and then tells the
 * listeners. The fade runs as a coroutine on unscaled time, so it also works while the game is
 * paused.
 */
#include "engine/ui/controls/Control.h"

#include <utility>

#include "engine/time/Time.h"
#include "engine/ui/UiGroup.h"

void Control::SetInteractable(bool isInteractable) {
    if (std::exchange(_isInteractable, isInteractable) == isInteractable) return;
    ChangeState(isInteractable ? ControlState::Normal : ControlState::Disabled);
}

bool Control::AcceptsInput() const {
    if (!_isInteractable || !IsLive()) return false;
    // Starts at the control's own object, and a single group that refuses is enough. Disabled
    // groups have no say.
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->FindEnabled<UiGroup>();
        if (group && !group->IsInteractable()) return false;
    }
    return true;
}

void Control::OnEnable() {
    Box();
    ShowState();
}

void Control::ShowState() {
    if (Graphic* graphic = ShadedGraphic()) graphic->SetShade(StateShade());
}

void Control::SetPressed(bool isPressed) {
    // Without this check, a finger leaving a disabled control would make it look normal again.
    if (_isInteractable) ChangeState(isPressed ? ControlState::Pressed : ControlState::Normal);
}

void Control::ChangeState(ControlState state) {
    if (std::exchange(_state, state) == state) return;
    // Two fades at once would overwrite each other's shade in every frame.
    _fade.Stop();
    if (IsLive() && ShadedGraphic()) _fade = StartRoutine(Fade(ShadedGraphic()));
    OnStateChanged.Raise(state);
}

Graphic* Control::ShadedGraphic() const {
    return Target ? Target.Get() : Object().Find<Graphic>();
}

Color Control::StateShade() const {
    if (_state == ControlState::Disabled) return Shades.Disabled;
    return _state == ControlState::Pressed ? Shades.Pressed : Shades.Normal;
}

Task<> Control::Fade(Handle<Graphic> graphic) {
    // Starts from the shade as it is now, so a fade that was cut short goes on without a jump.
    const Color from = graphic->Shade();
    // A press shows at once, or a quick tap would not show at all.
    const float seconds = _state == ControlState::Pressed ? 0 : Shades.FadeSeconds;
    // The graphic may be destroyed between frames, so its handle is tested again after each wait.
    for (float elapsed = 0; graphic && elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        graphic->SetShade(from + (StateShade() - from) * (elapsed / seconds));
        co_await NextFrame();
    }
    if (graphic) graphic->SetShade(StateShade());
}
