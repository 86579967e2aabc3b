/*
 * Drives the app from launch to shutdown by keeping the engine's services in a fixed order. The
 * constructor sets up the clock, the facts, the screen and the frame tree; Launch then starts the
 * app, or parks it until a later RunFrame finds the preferences read. RunFrame measures the
 * elapsed time, then runs the tree between the preference store's begin and end calls. The focus
 * flag in Application doubles as the background state, which the destructor also relies on to go
 * through the background path once.
 */
#include "engine/app/Engine.h"

#include <algorithm>

#include "base/Global.h"
#include "base/Random.h"
#include "engine/app/UncaughtErrors.h"
#include "engine/graphics/Overlay.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Worker.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/time/TimeSteps.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputRouter.h"

using UncaughtErrors::Guard;
using UncaughtErrors::RaiseGuarded;

namespace {

// Gives each step a node of its own instead of one shared callback. The frame loop guards node by
// node, so a step that throws does not cost the phase its later steps.
FrameNode Phase(std::string_view kind, std::initializer_list<std::function<void()>> steps) {
    FrameNode phase{.Kind = std::string(kind)};
    for (const auto& step : steps) phase.Children.push_back({.Kind = "Engine", .Step = step});
    return phase;
}

// Goes through the whole list for each phase, so hooks need not be sorted by phase. One that
// throws is reported and the next still runs.
void RunHooks(const AppDefinition& app, StartupPhase phase) {
    for (const StartupHook& hook : app.Hooks) {
        if (hook.Phase == phase) Guard(hook.Run);
    }
}

}  // namespace

Engine::Engine(EngineOptions options) {
    MainThread::Claim();
    // Comes before the reading of the clock below: a start time taken from the real clock would
    // make the first stepped frame's elapsed time meaningless.
    if (options.SteppedFrom) Clock::StartStepped(*options.SteppedFrom);
    if (options.Seed) Random::Seed(*options.Seed);
    Application::Describe(std::move(options.App), std::move(options.Device));
    Screen::SetShape(std::move(options.Screen));
    FrameLoop::Install(StandardFrame());
    _lastFrameAt = Clock::Monotonic();
}

Engine::~Engine() {
    // Does nothing if the app is already in the background, so focus loss, pause and the last
    // frame are not repeated.
    SendToBackground();
    Stage::Current().SendQuit();
    RaiseGuarded(Application::Events().Quitting);

    // Stopped before the scheduler resumes its cancelled tasks, so that these find the token
    // already stopped.
    Application::CancelExitToken();
    Scheduler::Current().ResumeCancelled();
    Worker::StopAll();
    Stage::Current().UnloadAll();
    Tween::CancelAll();
    Scheduler::Current().StopAll();
    MainThread::DropPosted();
    RaiseGuarded(Application::Events().Stopped);
    // A second save after the one made on going to the background, for what the shutdown steps and
    // the handlers of Stopped have changed since.
    PreferenceStore::Save();
    // Must stay last: the calls above still reach process-wide state.
    GlobalSlots::Clear();
}

// The lambdas keep references to the current stage and scheduler, so a tree must not run after
// those are gone. Starts are repeated in each phase but the fixed one, so that what an earlier
// phase created is started before the later hooks run.
FrameNode Engine::StandardFrame() {
    Stage& stage = Stage::Current();
    Scheduler& scheduler = Scheduler::Current();
    const auto starts = [&stage] { stage.RunStarts(); };
    const auto waits = [&scheduler](WaitPoint point) { return [&scheduler, point] { scheduler.Resume(point); }; };

    FrameNode root;
    root.Children = {
        Phase(FramePhase::EarlyUpdate,
              {Input::BeginFrame, Scenes::LoadRequested, Canvas::RefreshAll, starts, InputRouter::RouteFrame}),
        Phase(FramePhase::FixedUpdate, {waits(WaitPoint::FixedStep)}),
        Phase(FramePhase::Update, {
                                      starts,
                                      [&stage] { stage.RunFrames(); },
                                      waits(WaitPoint::Update),
                                      MainThread::RunPosted,
                                      [] { TweenRunner::Current().RunFrame(); },
                                  }),
        Phase(FramePhase::LateUpdate, {starts, [&stage] { stage.RunLateFrames(); }}),
        Phase(FramePhase::PostLateUpdate, {
                                              starts,
                                              [&stage] { stage.RunDestructions(); },
                                              Canvas::RefreshAll,
                                              Overlay::BeginFrame,
                                              [&stage] { stage.RunOverlays(); },
                                              waits(WaitPoint::EndOfFrame),
                                          }),
    };
    return root;
}

void Engine::Launch(AppDefinition app) {
    if (app.TellCannotKeep) PreferenceStore::CannotKeep().Add(std::move(app.TellCannotKeep));
    // Nothing of the app starts before the preferences have been read or given up: every part keeps something there
    // (the consent, the marks of what was sent once, the game), and what it did without them could not be put right
    // afterwards.
    if (PreferenceStore::IsRead()) return Start(std::move(app));
    // Parked until RunFrame can take it; the listener above is already registered, so it can be
    // told during the wait.
    _waitingStart = std::move(app);
}

void Engine::Start(AppDefinition app) {
    using enum StartupPhase;
    // Only the scenes and templates are moved out; the hooks stay in the definition for the calls
    // below. Defining the scenes first lets a hook already refer to them.
    Scenes::Define(std::move(app.Scenes), std::move(app.Templates));
    for (const auto phase : {SubsystemRegistration, AfterCodeLoaded, BeforeSplashScreen, BeforeSceneLoad}) {
        RunHooks(app, phase);
    }
    if (Scenes::Count() > 0) Scenes::Load(0);
    // Carries the request out now instead of in the next EarlyUpdate, so the AfterSceneLoad hooks
    // run with the scene in place.
    Scenes::LoadRequested();
    RunHooks(app, AfterSceneLoad);
    // Keeps the time spent on start-up out of the first frame.
    _lastFrameAt = Clock::Monotonic();
}

void Engine::RunFrame() {
    // The exchange empties the slot before Start runs, so the app cannot be started twice.
    // SendToBackground clears the focus before its last frame, so that frame does not launch a
    // waiting app either.
    if (_waitingStart && PreferenceStore::IsRead() && !IsInBackground()) Start(*std::exchange(_waitingStart, {}));
    const TimeSpan now = Clock::Monotonic();
    const double elapsed = (now - std::exchange(_lastFrameAt, now)).TotalSeconds();
    // On a real clock a long stall counts as no more than the longest frame. A stepped clock
    // passes its time on in full, since the caller chose it.
    Time::BeginFrame(Clock::IsStepped() ? elapsed : std::min(elapsed, TimeSteps::LongestFrame()));
    PreferenceStore::BeginFrame();
    FrameLoop::RunFrame();
    PreferenceStore::EndFrame();
}

void Engine::Step(TimeSpan duration) {
    if (!Clock::IsStepped()) throw InvalidOperation("Only a stepped clock can be moved by hand.");
    // Work already under way finishes at the old time, before the clock moves. The second call
    // lets through what fell due, and the third what the frame itself handed to the workers.
    Worker::Settle();
    Clock::Advance(duration);
    Worker::Settle();
    if (IsInBackground()) return;
    RunFrame();
    Worker::Settle();
}

void Engine::SendToBackground() {
    if (IsInBackground()) return;
    Input::CancelPointers();
    ChangeFocus(false);
    ChangePause(true);
    // Runs after both changes, so that what the app does in answer to them within this frame is
    // still in the save below.
    RunFrame();
    PreferenceStore::Save();
}

void Engine::BringToForeground() {
    if (!IsInBackground()) return;
    // Without this the whole stay in the background would count towards the next frame's elapsed
    // time.
    _lastFrameAt = Clock::Monotonic();
    ChangePause(false);
    ChangeFocus(true);
}

void Engine::ChangeFocus(bool hasFocus) {
    // Set first, so that components and handlers that ask HasFocus() get the new value.
    Application::SetFocus(hasFocus);
    Stage::Current().SendFocus(hasFocus);
    RaiseGuarded(Application::Events().FocusChanged, hasFocus);
}

void Engine::ChangePause(bool isPaused) {
    Stage::Current().SendPause(isPaused);
    RaiseGuarded(Application::Events().PauseChanged, isPaused);
}
