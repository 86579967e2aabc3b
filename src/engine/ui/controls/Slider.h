// A control that is dragged sideways to choose a number.
#pragma once

#include "engine/ui/controls/Control.h"

class Slider : public Control, public DragListener {
public:
    explicit Slider(float min = 0, float max = 1, bool isWhole = false)
        : _min(min), _max(max), _isWhole(isWhole), _value(min) {}

    /// Both are optional, and moved by their horizontal anchors. The knob's parent, or else the slider, is the track.
    Handle<SceneObject> Fill;
    Handle<SceneObject> Knob;
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueSilently(float value);
    float Min() const { return _min; }
    float Max() const { return _max; }

    void OnPointerClick(const PointerEvent& event) override { Follow(event); }
    bool WantsDrag(Vec2 direction) const override;
    void OnDrag(const PointerEvent& event) override { Follow(event); }

protected:
    void OnStart() override;

private:
    void Follow(const PointerEvent& event);

    float _min;
    float _max;
    bool _isWhole;
    float _value;
};
