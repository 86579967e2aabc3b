// The hidden gesture that opens the developer menu: three quick taps in the lower half of the screen, the third held.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "framework/bus/IMediator.h"

namespace TessoraCore::DebugSystem {

/// Runs on game time.
class DebugMenuTouchTrigger final : public Component {
public:
    static constexpr int RequiredTaps = 3;
    static constexpr double TapTimeWindow = 0.5;
    static constexpr double RequiredHoldTime = 1;
    static constexpr float BottomAreaThreshold = 0.5f;

    explicit DebugMenuTouchTrigger(Mediator::IMediator& mediator) : _mediator(mediator) {}

private:
    void OnFrame() override;

    void CountTap();
    void FollowHold(const Touch& touch, bool isInBottomArea);
    void ResetGesture();

    Mediator::IMediator& _mediator;
    int _tapCount = 0;
    double _lastTapTime = 0;
    double _holdStartTime = 0;
    bool _waitingForHold = false;
};

}  // namespace TessoraCore::DebugSystem
