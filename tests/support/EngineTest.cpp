/*
 * Runs an engine on a stepped clock for one test at a time, and gathers its log lines and uncaught
 * errors. `Restart` quits any old engine, lets the fixture settle the options, builds the new one,
 * starts listening and then calls the fixture again. Time passes just as tests step frames, and
 * the second-based methods turn their limits into frame counts. A mutex guards both lists, for
 * writers and readers alike.
 */
#include "support/EngineTest.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "engine/app/UncaughtErrors.h"
#include "engine/time/Clock.h"

namespace {

// Rounds to the nearest frame: at a sixtieth, 0.25 s gives 15, and less than half a frame gives 0.
int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / TimeSpan(Engine::FrameTime).TotalSeconds()));
}

}  // namespace

EngineTest::EngineTest() {
    setenv("TZ", "UTC", 1);
    // The C library takes up the changed zone here.
    tzset();
    // Found from the executable, so the working directory doesn't matter.
    Options.App.AssetsPath = std::filesystem::canonical("/proc/self/exe").parent_path() / "../../assets";
    Options.App.PersistentDataPath = Folder.Path() / "app/files";
    Options.App.CachePath = Folder.Path() / "app/cache";
    Options.App.PreferencesPath = Folder.Path() / "app/preferences.db";
    Options.SteppedFrom = DateTime(2026, 3, 10, 12, 0, 0, DateTimeKind::Utc);
    Options.Seed = 1;
    std::filesystem::create_directories(Options.App.PersistentDataPath);
    std::filesystem::create_directories(Options.App.CachePath);
}

void EngineTest::TearDown() {
    Quit();
    EXPECT_THAT(TakeUncaught(), testing::IsEmpty()) << "errors reached the frame loop";
}

void EngineTest::Restart() {
    Quit();
    OnEngineStarting();
    _engine.emplace(Options);
    // Both listeners go in before `OnEngineStarted`, so errors from a fixture's own set-up are
    // kept too. The lists are not cleared, so they span restarts.
    Log::OnWritten().Add([this](const LogEntry& entry) {
        const std::scoped_lock lock(_mutex);
        _log.push_back(entry);
    });
    UncaughtErrors::OnReported().Add([this](const std::string& error) {
        const std::scoped_lock lock(_mutex);
        _uncaught.push_back(error);
    });
    OnEngineStarted();
}

void EngineTest::Quit() {
    // Makes a second call harmless, as when a test has quit before `TearDown` does.
    if (!_engine) return;
    // Read while the engine still lives, so that the next one carries on from this time and not
    // from the first start.
    if (Options.SteppedFrom) Options.SteppedFrom = Clock::UtcNow();
    _engine.reset();
    OnEngineStopped();
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Running().Step();
}

void EngineTest::RunFor(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is asked before the first frame and again after the last: 0.9 s allows 54
    // frames and 55 checks, and a limit of 0 still asks once.
    for (int left = FramesIn(limitSeconds); !condition(); --left) {
        if (left == 0) return false;
        RunFrames();
    }
    return true;
}

std::vector<std::string> EngineTest::Logged(LogLevel level) const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> lines;
    for (const LogEntry& entry : _log) {
        if (entry.Level == level) lines.push_back(entry.Text);
    }
    return lines;
}

std::vector<std::string> EngineTest::TakeUncaught() {
    const std::scoped_lock lock(_mutex);
    // Leaves the list empty, so errors taken here no longer fail the test at its end.
    return std::exchange(_uncaught, {});
}
