// Runs the time sources, and pauses the master with the app.
#pragma once

#include <vector>

#include "analytics/group/core/Signal.h"
#include "analytics/group/core/SingletonSceneObject.h"
#include "analytics/group/core/time/TimeSource.h"

namespace Farrowby::Core {

class TimeManager final : public HostedSingleton<TimeManager> {
public:
    // The master's.
    static float Time() { return Instance()->_masterSource->TotalTime(); }
    static float DeltaTime() { return Instance()->_masterSource->DeltaTime(); }

    /// At first, a source on the manager's own object.
    Handle<TimeSource> MasterSource() const { return _masterSource; }
    void SetMasterSource(TimeSource& source);

    bool avoidApplicationPause = false;
    bool avoidApplicationFocus = false;
    Signal onGamePaused;
    Signal onGameResumed;

private:
    friend class TimeSource;

    void OnAwake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPauseChanged(bool isPaused) override;
    void OnFocusChanged(bool hasFocus) override;

    bool _appIsPaused = false;
    bool _appIsFocused = true;
    Handle<TimeSource> _masterSource;
    std::vector<Handle<TimeSource>> _sources;
};

}  // namespace Farrowby::Core
