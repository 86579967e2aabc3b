/*
 * Keeps a number between two bounds and shows it through the horizontal anchors of Fill and Knob.
 * Clicks and drags both go through Follow, which turns the pointer's place on the track into a
 * value for SetValue.
 */
#include "engine/ui/controls/Slider.h"

#include <algorithm>

#include "base/Maths.h"
#include "engine/ui/Canvas.h"

void Slider::SetValue(float value) {
    const float old = _value;
    SetValueSilently(value);
    if (_value != old) OnValueChanged.Raise(_value);
}

void Slider::SetValueSilently(float value) {
    // Rounds before clamping, so a whole slider still stops at its bounds; halves go to the even
    // number, 2.5 to 2.
    _value = std::max(_min, std::min(_max, _isWhole ? RoundHalfToEven(value) : value));
    const float part = InverseLerp(_min, _max, _value);
    const auto anchor = [](UiRect& box, float from, float to) {
        box.SetAnchors({from, box.AnchorMin().Y}, {to, box.AnchorMax().Y});
    };
    if (Fill) anchor(Fill->Box(), 0, part);
    if (Knob) anchor(Knob->Box(), part, part);
}

bool Slider::WantsDrag(Vec2 direction) const {
    return AcceptsInput() && std::abs(direction.X) >= std::abs(direction.Y);
}

void Slider::OnStart() {
    Control::OnStart();
    SetValueSilently(_value);
}

void Slider::Follow(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    SceneObject& track = Knob ? *Knob->Parent() : Object();
    const Rect rect = track.Box().Local();
    SetValue(Lerp(_min, _max, InverseLerp(rect.X, rect.Max().X, Canvas::ToLocal(track, event.Position).X)));
}
