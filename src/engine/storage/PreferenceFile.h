// The preferences on disk: one SQLite database.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>

#include "base/time/TimeSpan.h"

/// How long a reading or a write may wait for a lock that another program holds on the file. It runs in real time, as
/// the other program holds it, and another thread may cut it short, as the main thread does when it cannot wait.
class LockPatience {
public:
    explicit LockPatience(TimeSpan length) { Renew(length); }

    /// Ends this long from now.
    void Renew(TimeSpan length);
    /// Ends no later than this long from now. From any thread.
    void CutTo(TimeSpan length);
    /// Nothing once it has ended.
    TimeSpan Left() const;

private:
    std::atomic<std::chrono::steady_clock::time_point> _end;
};

/// The file is open only during a call. One that is damaged is renamed to NAME.damaged-N and kept.
class PreferenceFile {
public:
    /// An integer at the full width that SQLite keeps, so that one that another program wrote is neither cut nor
    /// changed on its way back.
    using Value = std::variant<std::int64_t, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    /// Waits for a lock that another program holds for as long as the shared limit on locks.
    explicit PreferenceFile(std::filesystem::path path);
    PreferenceFile(std::filesystem::path path, TimeSpan lockPatience)
        : _path(std::move(path)), _lockPatience(lockPatience) {}

    /// Nothing when the file is missing or damaged. Throws when it is out of reach, as when it stays locked.
    Entries Read() const { return Read(LockPatience(_lockPatience)); }
    /// The same, waiting for a lock for as long as the patience lasts.
    Entries Read(const LockPatience& patience) const;

    /// Replaces all entries in one transaction. Throws when that fails, and the old ones are then still there.
    void Write(const Entries& entries) const { Write(entries, LockPatience(_lockPatience)); }
    void Write(const Entries& entries, const LockPatience& patience) const;

    /// With its journal and its damaged copies. Throws when one of them stays.
    void Delete() const;

private:
    void SetAside(const std::exception& damage) const;

    std::filesystem::path _path;
    TimeSpan _lockPatience;
};
