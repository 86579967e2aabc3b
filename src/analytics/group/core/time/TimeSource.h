// A clock of its own for a part of the game, which can be paused and slowed down.
#pragma once

#include <queue>
#include <utility>

#include "analytics/group/core/Signal.h"
#include "analytics/group/core/time/Easing.h"
#include "engine/scene/Component.h"

namespace Farrowby::Core {

/// Runs while it is enabled. The `TimeManager`'s master source also drives the engine's time. Times are in seconds.
class TimeSource final : public Component {
public:
    /// Time since start-up, less the pauses.
    float RealTime() const { return _realTime; }
    float TotalTime() const { return _totalTime; }
    float DeltaTime() const { return IsPaused() ? 0 : _deltaTime; }
    void ResetTime();

    float TimeMultiplier() const { return IsPaused() ? 0 : _timeMultiplier; }
    void SetTimeMultiplier(float multiplier);

    /// Pauses add up: each needs a `Resume` of its own.
    void Pause();
    void Resume();
    bool IsPaused() const { return _pauseCounter > 0; }

    /// Moves the multiplier from `begin`, or else from where it is, to `end`, in place of all earlier ramps.
    void PlaySloMo(float begin, float end, float duration, Easing::EaseFunction ease = Easing::EaseNone);
    void PlaySloMo(float end, float duration, Easing::EaseFunction ease = Easing::EaseNone) {
        PlaySloMo(_timeMultiplier, end, duration, std::move(ease));
    }

    /// The same, once the earlier ramps have ended.
    void QueueSloMo(float begin, float end, float duration, Easing::EaseFunction ease = Easing::EaseNone);
    void QueueSloMo(float end, float duration, Easing::EaseFunction ease = Easing::EaseNone) {
        QueueSloMo(_timeMultiplier, end, duration, std::move(ease));
    }

    /// Ramps that are cut short leave the multiplier as they found it.
    void StopSloMo();

    /// The most real time that one frame counts for.
    float maxDeltaTime = 1.0f / 12;
    /// The engine's fixed step at a multiplier of 1.
    float fixedDeltaTime = 0.02f;
    // The master fires the manager's signals in place of these.
    Signal onPause;
    Signal onResume;

private:
    friend class TimeManager;

    struct SloMoEffect {
        float startTime;
        float duration;
        float begin;
        float delta;
        Easing::EaseFunction easeFunc;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Advance();
    void AdvanceSloMo();
    bool IsMaster() const;

    float _lastPauseTime = 0;
    float _totalPauseTime = 0;
    float _realTime = 0;
    float _totalTime = 0;
    float _deltaTime = 0;
    float _timeMultiplier = 1;
    int _pauseCounter = 0;
    std::queue<SloMoEffect> _sloMoEffects;
    float _sloMoBeginTimeMult = 1;
    float _sloMoEndTime = 0;
    float _sloMoEndTimeMult = 1;
};

}  // namespace Farrowby::Core
