/*
 * Turns raw input events into calls on listeners. A press makes a Gesture for that finger, which
 * remembers what was hit and follows it as a press, a drag or both until the finger lifts. Wheel
 * events go to the nearest listener under the pointer, and keys and text to the holder of the
 * focus.
 */
#include "engine/ui/InputRouter.h"

#include <map>
#include <utility>

#include "base/Global.h"
#include "engine/app/Screen.h"
#include "engine/app/UncaughtErrors.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Focus.h"
#include "engine/ui/HitTest.h"

namespace {

template <class Listener>
void Send(SceneObject* object, void (Listener::*method)(const PointerEvent&), const PointerEvent& event) {
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {  // a listener may add components
        Component& component = *object->Components()[i];
        auto* listener = dynamic_cast<Listener*>(&component);
        // Each listener is guarded on its own, so one that fails does not keep the event from
        // those after it.
        if (listener && component.IsLive()) UncaughtErrors::Guard([&] { (listener->*method)(event); });
    }
}

// Picks the nearest listener that wants this direction: a row that declines a vertical drag leaves
// it to the list around it. If none wants it, the nearest gets it anyway.
SceneObject* DragTarget(SceneObject* hit, Vec2 direction) {
    SceneObject* nearest = NearestWith<DragListener>(hit);
    for (SceneObject* object = nearest; object; object = NearestWith<DragListener>(object->Parent())) {
        if (object->FindEnabled<DragListener>()->WantsDrag(direction)) return object;
    }
    return nearest;
}

/// One finger, from landing to lifting.
class Gesture {
public:
    explicit Gesture(const InputEvent& press)
        : _event{.Finger = press.Finger, .Position = press.Position, .PressPosition = press.Position},
          _hit(HitTest(press.Position)) {}

    void Begin() {
        const Component* focused = Focus::Holder();
        // The focus stays only if the finger landed on the holder's object or something within it.
        if (focused && !(_hit && _hit->IsWithin(focused->Object()))) Focus::Clear();

        _pressed = NearestWith<PressListener>(_hit.Get());
        Send(NearestWith<DragListener>(_hit.Get()), &DragListener::OnDragPossible, _event);
        Send(_pressed.Get(), &PressListener::OnPointerDown, _event);
    }

    void Move(Vec2 position) {
        _event.Delta = position - std::exchange(_event.Position, position);
        if (_event.Delta == Vec2()) return;

        const Vec2 way = position - _event.PressPosition;
        // At a density of 3, a drag begins once the finger is more than 24 pixels from where it
        // landed.
        if (!_hasLeftStart && way.Length() > InputRouter::DragThreshold * Screen::Density()) BeginDrag(way);
        Send(_dragged.Get(), &DragListener::OnDrag, _event);

        // The test for being over the pressed object comes last because it builds a new hit map.
        // Enter and exit are sent only when the answer changes.
        if (!_pressed || _pressed == _dragged || IsOverPressed() == _isOverPressed) return;
        _isOverPressed = !_isOverPressed;
        Send(_pressed.Get(), _isOverPressed ? &PressListener::OnPointerEnter : &PressListener::OnPointerExit, _event);
    }

    void End(bool mayClick) {
        // Decided before OnPointerUp, whose listener may change what lies under the finger.
        const bool isClick = mayClick && _pressed && IsOverPressed();
        Send(_pressed.Get(), &PressListener::OnPointerUp, _event);
        if (isClick) Send(_pressed.Get(), &PressListener::OnPointerClick, _event);
        Send(_dragged.Get(), &DragListener::OnEndDrag, _event);
    }

private:
    bool IsOverPressed() const { return _pressed == NearestWith<PressListener>(HitTest(_event.Position)); }

    void BeginDrag(Vec2 direction) {
        // Set even if nothing takes the drag, so the target is chosen once per gesture; without
        // one, the press goes on and may still click.
        _hasLeftStart = true;
        _dragged = DragTarget(_hit.Get(), direction);
        if (!_dragged) return;
        // Another object's drag ends the press: it gets its OnPointerUp here, and clearing the
        // handle keeps End from sending a second one or a click. An object that is both pressed
        // and dragged keeps its press.
        if (_pressed != _dragged) Send(std::exchange(_pressed, nullptr).Get(), &PressListener::OnPointerUp, _event);
        Send(_dragged.Get(), &DragListener::OnBeginDrag, _event);
    }

    PointerEvent _event;
    Handle<SceneObject> _hit;
    Handle<SceneObject> _pressed;
    Handle<SceneObject> _dragged;
    bool _hasLeftStart = false;
    bool _isOverPressed = true;
};

struct Gestures {
    std::map<int, Gesture> ByFinger;
};

void RouteFinger(const InputEvent& event) {
    auto& gestures = Global<Gestures>::Get().ByFinger;
    if (event.What == InputEvent::Kind::Press) {
        gestures.insert_or_assign(event.Finger, Gesture(event)).first->second.Begin();
        return;
    }

    const auto gesture = gestures.find(event.Finger);
    if (gesture == gestures.end()) return;
    // The final event may carry a new position too, so it is handled as a move before the gesture
    // ends.
    gesture->second.Move(event.Position);
    if (event.What == InputEvent::Kind::Move) return;
    // The gesture leaves the map before its last callbacks run. Any ending other than a release
    // cannot click.
    gestures.extract(gesture).mapped().End(event.What == InputEvent::Kind::Release);
}

void RouteKeyboard(const InputEvent& event) {
    auto* listener = dynamic_cast<KeyListener*>(Focus::Holder());
    if (!listener) return;
    if (event.What == InputEvent::Kind::Text) {
        listener->OnText(event.Text);
        return;
    }
    // Swallowed before the listener hears of it, so Back stays hidden even if OnKey gives up the
    // focus.
    if (event.Pressed == Key::Back) Input::Swallow(Key::Back);
    listener->OnKey(event.Pressed);
}

void Route(const InputEvent& event) {
    if (event.What == InputEvent::Kind::Wheel) {
        Send(NearestWith<WheelListener>(HitTest(event.Position)), &WheelListener::OnWheel,
             {.Position = event.Position, .Delta = event.Notches});
    } else if (event.What == InputEvent::Kind::Key || event.What == InputEvent::Kind::Text) {
        RouteKeyboard(event);
    } else {
        RouteFinger(event);
    }
}

}  // namespace

void InputRouter::RouteFrame() {
    // Guarded one by one, so a failing event does not stop the rest of the frame's input.
    for (const InputEvent& event : Input::Events()) UncaughtErrors::Guard([&] { Route(event); });
}
