#include "debug/menu/DebugMenuTouchTrigger.h"

#include "engine/app/Screen.h"
#include "engine/time/Time.h"
#include "framework/contracts/debugmenu/IDebugMenuController.h"

namespace TessoraCore::DebugSystem {

void DebugMenuTouchTrigger::OnFrame() {
    if (Time::Now() - _lastTapTime > TapTimeWindow) _tapCount = 0;
    if (Input::Touches().empty()) return;

    const Touch& touch = Input::Touches().front();
    const bool isInBottomArea = touch.Position.Y <= Screen::Size().Y * BottomAreaThreshold;
    if (touch.Phase == TouchPhase::Began) {
        if (isInBottomArea) CountTap();
    } else {
        FollowHold(touch, isInBottomArea);
    }
}

void DebugMenuTouchTrigger::CountTap() {
    _lastTapTime = Time::Now();
    if (++_tapCount != RequiredTaps) return;
    _waitingForHold = true;
    _holdStartTime = Time::Now();
}

void DebugMenuTouchTrigger::FollowHold(const Touch& touch, bool isInBottomArea) {
    if (touch.Phase == TouchPhase::Moved && !isInBottomArea) ResetGesture();
    if (!_waitingForHold) return;

    if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled) {
        ResetGesture();
    } else if (isInBottomArea && Time::Now() - _holdStartTime >= RequiredHoldTime) {
        ResetGesture();
        _mediator.Send(DebugMenuOpenEvent{.Toggle = true});
    }
}

void DebugMenuTouchTrigger::ResetGesture() {
    _waitingForHold = false;
    _tapCount = 0;
    _holdStartTime = 0;
}

}  // namespace TessoraCore::DebugSystem
