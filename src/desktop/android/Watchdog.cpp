/*
 * Detects a blocked main thread by posting it a question from a worker and counting the checks
 * that pass without an answer. `InitANR` supplies the way to post, `initAnr` from Java then sets
 * the terms, and `enable` starts `Check`, which schedules its own next run. `OnAnswer` runs on the
 * main thread and ends a silence; `ReportStall` runs on the worker once the silence is too long.
 * The two threads share their state under one mutex.
 */
#include "desktop/android/Watchdog.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/app/Application.h"
#include "engine/tasks/MainThread.h"
#include "engine/time/Clock.h"

namespace Desktop {
namespace {

constexpr Platform::WatchdogHandlers EngineHandlers{.PostToMainThread = MainThread::Post};

/// The times come from the remote settings, and must neither spin the thread nor overflow.
TimeSpan SaneDuration(float seconds) {
    constexpr double shortest = 0.01;
    constexpr double longest = 3600;
    // NaN is handled apart because `clamp` would hand it back unchanged. So 0 becomes 0.01 s, and
    // infinity or NaN an hour.
    return TimeSpan::FromSeconds(std::isnan(seconds) ? longest : std::clamp<double>(seconds, shortest, longest));
}

}  // namespace

Watchdog::Watchdog(const Device& device) : _journal(device.Journal) {
    DefineJavaClass(device.Java.Class(JavaClassName));
    Application::Events().PauseChanged.Add(this, &Watchdog::SetPaused);
}

const Platform::WatchdogHandlers& Watchdog::ANRCallbacks() const {
    return EngineHandlers;
}

void Watchdog::InitANR(const Platform::WatchdogHandlers& handlers) {
    const std::scoped_lock lock(_mutex);
    _handlers = handlers;
}

void Watchdog::DefineJavaClass(Platform::JavaMembers& watchdog) {
    const auto initAnr = [this](float timeout, float /*pausedTimeout*/, float /*suspendedTimeout*/, float interval, int,
                                int /*stackDepth*/, int restartCount, int, int /*flags*/, const std::string& dumpFile,
                                const std::string&) {
        // A negative count becomes 0, which still lets one stall be reported.
        Configure({SaneDuration(timeout), SaneDuration(interval), std::max(0, restartCount), dumpFile});
    };
    watchdog.Method("InvokeProxyCB", [](const Platform::JavaObject& callback) { callback.Call("cb"); })
        .Method("initAnr", initAnr)
        .Method("enable", this, &Watchdog::Enable)
        .Method("exit", this, &Watchdog::Exit)
        .Method("createANR", this, &Watchdog::CreateHang);
}

void Watchdog::Configure(Terms terms) {
    _journal.Record("watchdog", "init",
                    {{"timeout", terms.Timeout.TotalSeconds()},
                     {"interval", terms.Interval.TotalSeconds()},
                     {"restart_count", terms.RestartCount},
                     {"file", terms.DumpFile.filename().string()}});
    const std::scoped_lock lock(_mutex);
    // Thrown before the terms are replaced, so a refused call leaves the earlier ones in force.
    if (!_handlers.PostToMainThread) throw Platform::JavaError("The watchdog's native library has not been started.");
    _terms = std::move(terms);
}

void Watchdog::Enable(int mode) {
    _journal.Record("watchdog", "enable", {{"mode", mode}});
    const std::scoped_lock lock(_mutex);
    // An empty file name is the mark of terms that were never set.
    if (_terms.DumpFile.empty()) throw Platform::JavaError("The watchdog has not been configured.");
    // The exchange keeps a repeated call from starting a second chain of checks. Under a stepped
    // clock it is not reached, and the flag stays off.
    if (!Clock::IsStepped() && !std::exchange(_isEnabled, true)) _worker.Post([this] { Check(); });
}

void Watchdog::Exit() {
    _journal.Record("watchdog", "exit");
    const std::scoped_lock lock(_mutex);
    _isEnabled = false;
}

void Watchdog::CreateHang(int afterSeconds) {
    _journal.Record("watchdog", "create_hang", {{"after_seconds", afterSeconds}});
    // The delay passes on the worker, so that the main thread stays free until the hang itself is
    // posted to it.
    _worker.PostAfter(TimeSpan::FromSeconds(afterSeconds), [this] { MainThread::Post([this] { Hang(); }); });
}

void Watchdog::Hang() {
    // Only until it has been noticed: no system here would end the app.
    std::unique_lock lock(_mutex);
    // The wait releases the mutex, which `Check` needs to notice the stall. When nothing is
    // watching it returns at once, as no report would come to wake it.
    _stallReported.wait(lock, [this] { return !IsWatching() || _isStallReported; });
}

void Watchdog::SetPaused(bool isPaused) {
    const std::scoped_lock lock(_mutex);
    _isPaused = isPaused;
    _silence = TimeSpan::Zero();
}

void Watchdog::Check() {
    const std::scoped_lock lock(_mutex);
    // With a restart count of 2, counts 0 to 2 pass, so three stalls are reported and then the
    // chain ends.
    if (!_isEnabled || _stallCount > _terms.RestartCount) return;
    // Scheduled before the pause is looked at, so that the chain lives on through it.
    _worker.PostAfter(_terms.Interval, [this] { Check(); });
    if (_isPaused) return;

    // One question at a time, or a blocked main thread would find a queue of them. The handler
    // must queue the call and not run it in place, since `OnAnswer` takes the mutex held here.
    if (!std::exchange(_awaitsAnswer, true)) {
        _handlers.PostToMainThread([this] { OnAnswer(); });
        return;
    }
    _silence = _silence + _terms.Interval;
    // With a timeout of 5 s and an interval of 2 s, the first check asks, the next two bring the
    // silence to 2 and 4 s, and the fourth reports at 6 s. The flag then holds back further
    // reports until an answer comes.
    if (_silence >= _terms.Timeout && !_isStallReported) ReportStall();
}

void Watchdog::OnAnswer() {
    const std::scoped_lock lock(_mutex);
    _awaitsAnswer = false;
    _isStallReported = false;
    _silence = TimeSpan::Zero();
}

// Called with the mutex held, which must not be locked again here. The stall is counted before the
// file is written, so a failed write does not bring a second report of it.
void Watchdog::ReportStall() {
    _isStallReported = true;
    ++_stallCount;
    _stallReported.notify_all();

    _journal.Record("watchdog", "stall", {{"seconds", _silence.TotalSeconds()}});
    try {
        AppendToFile(_terms.DumpFile, fmt::format("{} The main thread has not responded for {} s.\n",
                                                  Clock::UtcNow().ToString("o"), _silence.TotalSeconds()));
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Warning(error.what());
    }
}

}  // namespace Desktop
