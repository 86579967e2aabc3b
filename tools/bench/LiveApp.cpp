/*
 * Runs the app frame by frame in a window and times the frames that get presented. The constructor
 * hooks a stopwatch into the frame loop and launches the app. After that RunFor, RunUntil and
 * TapAt all come down to RunOnce, which checks the window and the focus and then records the time.
 * SendToBackground lifts the focus check for good.
 */
#include "bench/LiveApp.h"

#include <utility>

#include "app/App.h"
#include "base/Errors.h"
#include "bench/Process.h"
#include "drive/Player.h"
#include "engine/input/Input.h"
#include "engine/storage/PreferenceStore.h"
#include "privacy/consent/providers/TermsConsentProvider.h"

namespace Bench {
namespace {

constexpr double PatienceMilliseconds = 300'000;

// The phone fills in the options before the engine is built from them, so `_phone` has to stay
// declared ahead of `_engine`.
EngineOptions DescribedBy(const Desktop::Phone& phone, EngineOptions options) {
    phone.Describe(options);
    return options;
}

}  // namespace

LiveApp::LiveApp(App::LaunchPlan plan)
    : _window(plan.Options.App.ProductName),
      _phone(std::move(plan.Profile), plan.DataFolder),
      _engine(DescribedBy(_phone, std::move(plan.Options))) {
    FrameNode frame = FrameLoop::Current();
    // In front of the other children, so that their work counts towards the frame's time.
    frame.Children.insert(frame.Children.begin(),
                          {.Kind = "Stopwatch", .Step = [this] { _frameStart = NowMilliseconds(); }});
    FrameLoop::Install(std::move(frame));

    _phone.SwitchOn();
    PreferenceStore::SetInt(Tessora::Modules::Consent::Providers::TermsConsentProvider::Key, 1);
    _engine.Launch(App::Define());
}

void LiveApp::RunOnce() {
    const int presented = _window.PresentedFrames();
    if (!_window.RunOnce(_engine)) throw InvalidOperation("the window was closed");
    if (_engine.IsInBackground() && !_isSentAway) throw InvalidOperation("the window has lost the focus");
    if (_window.PresentedFrames() > presented) _frameTimes.push_back(NowMilliseconds() - _frameStart);
}

void LiveApp::RunFor(double seconds) {
    RunUntil([end = NowMilliseconds() + seconds * 1000] { return NowMilliseconds() >= end; });
}

void LiveApp::RunUntil(const std::function<bool()>& isDone) {
    // A condition that already holds runs no frame. The limit binds RunFor too: a stretch of more
    // than 300 seconds would throw.
    for (const double limit = NowMilliseconds() + PatienceMilliseconds; !isDone(); RunOnce()) {
        if (NowMilliseconds() > limit) {
            throw InvalidOperation("the game does not go on. " + Drive::Player::DescribeScreen());
        }
    }
}

void LiveApp::TapAt(Vec2 position) {
    // Press and release each get a frame of their own.
    Input::PressPointer(position);
    RunOnce();
    Input::ReleasePointer(position);
    RunOnce();
}

void LiveApp::SendToBackground() {
    _isSentAway = true;
    _engine.SendToBackground();
}

}  // namespace Bench
