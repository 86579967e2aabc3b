// The app in its window, started as the game's own `main` starts it, with a stopwatch on each frame.
#pragma once

#include <functional>
#include <vector>

#include "app/CommandLine.h"
#include "base/Geometry.h"
#include "desktop/Phone.h"
#include "engine/app/Engine.h"
#include "engine/window/Window.h"

namespace Bench {

/// The terms count as accepted. Whatever runs frames throws InvalidOperation once the user has closed or left the
/// window.
class LiveApp {
public:
    explicit LiveApp(App::LaunchPlan plan);

    Engine& Running() { return _engine; }
    const Window& Shown() const { return _window; }

    /// For each frame that was presented, the milliseconds from the start of its update to the end of presenting.
    const std::vector<double>& FrameTimes() const { return _frameTimes; }

    void RunOnce();
    void RunFor(double seconds);
    /// Also throws when that takes minutes.
    void RunUntil(const std::function<bool()>& isDone);
    void TapAt(Vec2 position);
    void SendToBackground();

private:
    Window _window;
    Desktop::Phone _phone;
    bool _isSentAway = false;
    double _frameStart = 0;
    std::vector<double> _frameTimes;
    Engine _engine;
};

}  // namespace Bench
