// What a component implements to be told of fingers. An event goes to the front-most object under the finger, or else
// to its nearest ancestor that listens; there, every live component that listens gets it.
#pragma once

#include "base/Geometry.h"

/// In the screen's pixels, from the bottom left.
struct PointerEvent {
    int Finger = 0;
    Vec2 Position;
    Vec2 PressPosition;
    /// The way since the last event of this finger; for the wheel, its notches.
    Vec2 Delta;
};

class PressListener {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every `OnPointerDown`, wherever the finger is, also when a scroll or the system takes the press away.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// The finger that is down on the object has left it, or has come back.
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, when the finger lifts over the object that it went down on.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PressListener() = default;
};

/// A drag begins once the finger has gone a little way. It ends the press of any other object, without a click.
class DragListener {
public:
    /// A drag that sets off in a direction which is not wanted goes to an ancestor that wants it, if there is one.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
    /// The finger is down, and may or may not go on to drag.
    virtual void OnDragPossible(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragListener() = default;
};

class WheelListener {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~WheelListener() = default;
};
