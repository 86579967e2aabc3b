// Plays the not-responding watchdog, and really watches: from a thread of its own it keeps asking the main thread for a
// sign of life, and writes its dump file when none comes.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>

#include "base/Handle.h"
#include "base/time/TimeSpan.h"
#include "desktop/Device.h"
#include "engine/tasks/Worker.h"
#include "platform/IWatchdogLibrary.h"

namespace Desktop {

/// It rests while the app is in the background, and under a stepped clock.
class Watchdog final : public Platform::IWatchdogLibrary, public Trackable {
public:
    explicit Watchdog(const Device& device);

    const Platform::WatchdogHandlers& ANRCallbacks() const override;
    void InitANR(const Platform::WatchdogHandlers& handlers) override;

private:
    struct Terms {
        TimeSpan Timeout;
        TimeSpan Interval;
        int RestartCount = 0;  ///< How many more stalls are reported after the first.
        std::filesystem::path DumpFile;
    };

    void DefineJavaClass(Platform::JavaMembers& watchdog);
    void Configure(Terms terms);
    void Enable(int mode);
    void Exit();
    void CreateHang(int afterSeconds);
    void Hang();
    void SetPaused(bool isPaused);
    void Check();
    void OnAnswer();
    void ReportStall();
    bool IsWatching() const { return _isEnabled && !_isPaused && _stallCount <= _terms.RestartCount; }

    Journal& _journal;
    std::mutex _mutex;  // guards all below but the worker
    std::condition_variable _stallReported;
    Platform::WatchdogHandlers _handlers{};
    Terms _terms;
    bool _isEnabled = false;
    bool _isPaused = false;
    bool _awaitsAnswer = false;
    bool _isStallReported = false;
    /// Counted in checks and not read from the clock, so that a process that was suspended has not stalled.
    TimeSpan _silence;
    int _stallCount = 0;
    Worker _worker;
};

}  // namespace Desktop
