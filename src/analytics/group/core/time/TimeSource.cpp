#include "analytics/group/core/time/TimeSource.h"

#include <algorithm>

#include "analytics/group/core/time/TimeManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/time/TimeSteps.h"

namespace Farrowby::Core {
namespace {

float SinceStartup() {
    return static_cast<float>(Clock::Monotonic().TotalSeconds());
}

}  // namespace

void TimeSource::ResetTime() {
    _lastPauseTime = _realTime = SinceStartup();
    _totalPauseTime = _totalTime = _deltaTime = 0;
    SetTimeMultiplier(1);
}

void TimeSource::SetTimeMultiplier(float multiplier) {
    _timeMultiplier = std::max(0.0f, multiplier);
    if (!IsMaster()) return;
    Time::SetScale(TimeMultiplier());
    TimeSteps::SetFixed(fixedDeltaTime * _timeMultiplier);
}

void TimeSource::Pause() {
    if (_pauseCounter++ > 0) return;  // counted first, since a receiver of the signal may pause too
    _lastPauseTime = SinceStartup();
    if (!IsMaster()) return onPause.Invoke();
    Time::SetScale(0);
    TimeManager::Existing()->onGamePaused.Invoke();
}

void TimeSource::Resume() {
    if (!IsPaused() || --_pauseCounter > 0) return;
    _totalPauseTime += SinceStartup() - _lastPauseTime;
    if (!IsMaster()) return onResume.Invoke();
    Time::SetScale(_timeMultiplier);
    TimeManager::Existing()->onGameResumed.Invoke();
}

void TimeSource::PlaySloMo(float begin, float end, float duration, Easing::EaseFunction ease) {
    _sloMoEffects = {};
    QueueSloMo(begin, end, duration, std::move(ease));
}

void TimeSource::QueueSloMo(float begin, float end, float duration, Easing::EaseFunction ease) {
    if (_sloMoEffects.empty()) {
        _sloMoBeginTimeMult = _timeMultiplier;
        _sloMoEndTime = _realTime;
    }
    _sloMoEffects.push({_sloMoEndTime, duration, begin, end - begin, std::move(ease)});
    _sloMoEndTime += duration;
    _sloMoEndTimeMult = end;
}

void TimeSource::StopSloMo() {
    _sloMoEffects = {};
    if (_sloMoEndTime > _realTime) SetTimeMultiplier(_sloMoBeginTimeMult);
}

void TimeSource::OnEnable() {
    if (const auto manager = TimeManager::Instance()) manager->_sources.emplace_back(this);
}

void TimeSource::OnDisable() {
    if (const auto manager = TimeManager::Existing()) std::erase(manager->_sources, Handle(this));
}

void TimeSource::Advance() {
    if (IsPaused()) return;
    const float now = SinceStartup() - _totalPauseTime;
    _deltaTime = _timeMultiplier * std::min(now - std::exchange(_realTime, now), maxDeltaTime);
    _totalTime += _deltaTime;
    if (_timeMultiplier > 0 && !_sloMoEffects.empty()) AdvanceSloMo();
}

void TimeSource::AdvanceSloMo() {
    const SloMoEffect& effect = _sloMoEffects.front();
    const float elapsed = std::max(0.0f, _realTime - effect.startTime);
    SetTimeMultiplier(effect.easeFunc(std::min(elapsed, effect.duration), effect.begin, effect.delta, effect.duration));
    if (elapsed < effect.duration) return;
    _sloMoEffects.pop();
    if (_sloMoEffects.empty()) SetTimeMultiplier(_sloMoEndTimeMult);
}

bool TimeSource::IsMaster() const {
    const auto manager = TimeManager::Existing();
    return manager && manager->MasterSource() == this;
}

}  // namespace Farrowby::Core
