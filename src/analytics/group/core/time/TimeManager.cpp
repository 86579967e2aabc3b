#include "analytics/group/core/time/TimeManager.h"

#include <utility>

#include "engine/app/Application.h"
#include "engine/time/TimeSteps.h"

namespace Farrowby::Core {

void TimeManager::SetMasterSource(TimeSource& source) {
    const Handle<TimeSource> old = std::exchange(_masterSource, &source);
    if (!old) return;
    if (old->IsPaused() != source.IsPaused()) (old->IsPaused() ? onGamePaused : onGameResumed).Invoke();
    TimeSteps::SetFixed(source.fixedDeltaTime);
    TimeSteps::SetLongestFrame(source.maxDeltaTime);
}

void TimeManager::OnAwake() {
    SetMasterSource(Object().Add<TimeSource>());
}

void TimeManager::OnStart() {
    _masterSource->fixedDeltaTime = static_cast<float>(TimeSteps::Fixed());
    _masterSource->maxDeltaTime = static_cast<float>(TimeSteps::LongestFrame());
}

void TimeManager::OnFrame() {
    for (const Handle<TimeSource>& source : _sources) source->Advance();
}

void TimeManager::OnPauseChanged(bool isPaused) {
    if (avoidApplicationPause || std::exchange(_appIsPaused, isPaused) == isPaused) return;
    isPaused ? _masterSource->Pause() : _masterSource->Resume();
}

void TimeManager::OnFocusChanged(bool hasFocus) {
    if (avoidApplicationFocus || Application::Facts().Platform == RuntimePlatform::Android) return;
    if (std::exchange(_appIsFocused, hasFocus) == hasFocus) return;
    hasFocus ? _masterSource->Resume() : _masterSource->Pause();
}

}  // namespace Farrowby::Core
