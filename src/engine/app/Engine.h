// One run of the app, from its launch to the moment when nothing of it is left.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/time/DateTime.h"
#include "engine/app/Application.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/Screen.h"
#include "engine/scene/Scenes.h"

/// In the order in which they are reached. The first scene loads before the last one.
enum class StartupPhase { SubsystemRegistration, AfterCodeLoaded, BeforeSplashScreen, BeforeSceneLoad, AfterSceneLoad };

struct StartupHook {
    StartupPhase Phase;
    std::function<void()> Run;
};

struct AppDefinition {
    /// Those of one phase run in this order.
    std::vector<StartupHook> Hooks;
    std::vector<SceneDefinition> Scenes;
    TemplateCatalogue Templates;
    /// Tells the player, once in a run, that progress is not being kept. It may come before any hook has run, while the
    /// start waits for the preferences.
    std::function<void()> TellCannotKeep;
};

struct EngineOptions {
    AppFacts App;
    DeviceFacts Device;
    ScreenShape Screen;
    /// Makes the clock a stepped one that starts at this time.
    std::optional<DateTime> SteppedFrom;
    std::optional<std::uint64_t> Seed;
};

/// At most one exists at a time, on the thread that becomes the main thread.
class Engine {
public:
    /// The step that tests and tools take: a sixtieth of a second.
    static constexpr std::chrono::nanoseconds FrameTime{16'666'700};

    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Quits as closing the app does, and clears all process-wide state.
    ~Engine();

    /// Runs the start-up phases and loads the first scene. The app then has the focus. A start that would find the
    /// preferences out of reach waits instead, with frames running and nothing of the app in them, and goes on at the
    /// first frame in the foreground after they have been read, or given up (`PreferenceStore::IsRead`).
    void Launch(AppDefinition app);

    /// Runs one frame, for the time that the clock has moved since the last one.
    void RunFrame();

    /// Under a stepped clock: lets the time pass, lets the workers do what fell due, and, unless the app is in the
    /// background, runs one frame.
    void Step(TimeSpan duration = FrameTime);

    /// Focus lost, pause, one more frame, preferences written.
    void SendToBackground();
    void BringToForeground();
    bool IsInBackground() const { return !Application::HasFocus(); }

private:
    static FrameNode StandardFrame();
    static void ChangeFocus(bool hasFocus);
    static void ChangePause(bool isPaused);

    void Start(AppDefinition app);

    TimeSpan _lastFrameAt;
    std::optional<AppDefinition> _waitingStart;
};
