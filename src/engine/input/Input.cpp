/*
 * Takes in raw pointer, wheel, key and text events and offers them in two ways: as the frame's
 * full list of events, and as state to poll. Events wait in `Queued` until `BeginFrame` moves them
 * to `ThisFrame` and also appends them to `Unpolled`. From there `ShowToPolling` applies them to
 * the touches and keys, leaving for later frames what would hide a step not yet seen.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "base/Global.h"

namespace {

using Kind = InputEvent::Kind;

struct InputState {
    // The last position of each finger that is down, updated as events arrive and thus ahead of
    // `Touches`, which changes in `BeginFrame`.
    std::map<int, Vec2> FingersDown;
    std::vector<InputEvent> Queued;
    std::vector<InputEvent> ThisFrame;
    /// What polling has yet to show, because it shows only one step of a finger or a key in a frame.
    std::deque<InputEvent> Unpolled;
    std::vector<Touch> Touches;
    std::vector<Key> Keys;
    Vec2 PointerPosition;
    bool IsMultiTouchEnabled = true;
};

InputState& State() {
    return Global<InputState>::Get();
}

void QueuePointer(Kind kind, Vec2 position, int finger) {
    State().Queued.push_back({.What = kind, .Finger = finger, .Position = position});
}

bool IsOver(const Touch& touch) {
    return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
}

/// False when the event must wait for the next frame.
bool ShowToPolling(InputState& state, const InputEvent& event) {
    if (event.What == Kind::Wheel || event.What == Kind::Text) return true;
    if (event.What == Kind::Key) {
        // A second press of the same key in one frame waits, so that polling sees two presses in
        // two frames.
        if (std::ranges::count(state.Keys, event.Pressed) > 0) return false;
        state.Keys.push_back(event.Pressed);
        return true;
    }

    const auto touch = std::ranges::find(state.Touches, event.Finger, &Touch::Finger);
    if (touch == state.Touches.end()) {
        // Without a touch, only a press starts one; the move of a hovering pointer is passed over.
        if (event.What == Kind::Press) state.Touches.push_back({event.Finger, TouchPhase::Began, event.Position});
        return true;
    }
    // A finger that goes down and lifts within one frame shows Began now and Ended in the next. A
    // touch that is over likewise stays for its frame before the same finger can begin anew.
    if (touch->Phase == TouchPhase::Began || IsOver(*touch)) return false;

    // Several moves in one frame merge into the last position, and a release may follow them at
    // once.
    touch->Position = event.Position;
    touch->Phase = event.What == Kind::Move      ? TouchPhase::Moved
                   : event.What == Kind::Release ? TouchPhase::Ended
                                                 : TouchPhase::Canceled;
    return true;
}

}  // namespace

void Input::PressPointer(Vec2 position, int finger) {
    auto& down = State().FingersDown;
    // A finger that is already down cannot press again, and without multi-touch a further finger
    // is ignored until the first is up. Its moves and release are then dropped too, as it is never
    // entered here.
    if (down.contains(finger) || (!down.empty() && !IsMultiTouchEnabled())) return;
    down[finger] = position;
    QueuePointer(Kind::Press, position, finger);
}

void Input::MovePointer(Vec2 position, int finger) {
    auto& down = State().FingersDown;
    if (down.contains(finger)) {
        // Stores the new position and drops a move that leads nowhere.
        if (std::exchange(down[finger], position) == position) return;
    } else if (!down.empty()) {
        return;
    }
    QueuePointer(Kind::Move, position, finger);
}

void Input::ReleasePointer(Vec2 position, int finger) {
    // A release after `CancelPointers` finds no finger and queues nothing, so a canceled press
    // does not end twice.
    if (State().FingersDown.erase(finger) > 0) QueuePointer(Kind::Release, position, finger);
}

void Input::CancelPointers() {
    for (const auto& [finger, position] : std::exchange(State().FingersDown, {})) {
        QueuePointer(Kind::Cancel, position, finger);
    }
}

void Input::TurnWheel(Vec2 position, Vec2 notches) {
    State().Queued.push_back({.What = Kind::Wheel, .Position = position, .Notches = notches});
}

void Input::PressKey(Key key) {
    State().Queued.push_back({.What = Kind::Key, .Pressed = key});
}

void Input::TypeText(std::string text) {
    State().Queued.push_back({.What = Kind::Text, .Text = std::move(text)});
}

std::span<const Touch> Input::Touches() {
    return State().Touches;
}

Vec2 Input::PointerPosition() {
    return State().PointerPosition;
}

bool Input::WasPressed(Key key) {
    return std::ranges::count(State().Keys, key) > 0;
}

void Input::Swallow(Key key) {
    // Hides the key from `WasPressed` for the rest of the frame; `Events` still lists it.
    std::erase(State().Keys, key);
}

std::span<const InputEvent> Input::Events() {
    return State().ThisFrame;
}

bool Input::IsMultiTouchEnabled() {
    return State().IsMultiTouchEnabled;
}

void Input::SetMultiTouchEnabled(bool isEnabled) {
    State().IsMultiTouchEnabled = isEnabled;
}

void Input::BeginFrame() {
    InputState& state = State();
    state.ThisFrame = std::exchange(state.Queued, {});
    for (const InputEvent& event : state.ThisFrame) {
        // Follows the newest event at once, even while the touch itself lags behind in `Unpolled`.
        if (event.What != Kind::Key && event.What != Kind::Text) state.PointerPosition = event.Position;
        state.Unpolled.push_back(event);
    }

    // Last frame's keys and ended touches must go before new events are shown, or they would hold
    // those back. The loop after this stops at the first event that has to wait, and all behind it
    // wait too, which keeps their order.
    state.Keys.clear();
    std::erase_if(state.Touches, IsOver);
    for (Touch& touch : state.Touches) touch.Phase = TouchPhase::Stationary;
    while (!state.Unpolled.empty() && ShowToPolling(state, state.Unpolled.front())) state.Unpolled.pop_front();
}
