#include "engine/storage/PreferenceStore.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/DamagedName.h"
#include "base/Global.h"
#include "base/Log.h"
#include "engine/app/Application.h"
#include "engine/app/FailureLatch.h"
#include "engine/app/UncaughtErrors.h"
#include "engine/storage/PreferenceFile.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/OutsideWait.h"
#include "engine/tasks/Wait.h"
#include "engine/tasks/Worker.h"
#include "engine/time/Clock.h"

namespace {

/// How soon a write or a reading that failed is tried again.
constexpr TimeSpan RetryGap = TimeSpan::FromSeconds(1);

/// The file as the store's thread sees it. Its mutex is held for a whole reading or write, so they never overlap, and
/// none begins once the file is sealed. The main thread follows what the thread finds through the numbers of the
/// snapshots, and keeps the phase itself.
struct Disk {
    explicit Disk(std::filesystem::path path) : File(std::move(path)) {}

    /// Whether the newest state that has been tried failed to reach the disk, so that progress is not being kept.
    bool IsFailing() const { return Failed > Written; }

    const PreferenceFile File;
    std::mutex Mutex;
    bool IsSealed = false;
    /// How long the job that the store's thread runs may still wait for a lock. Renewed for each job, and cut short
    /// when the main thread needs the file, or at the exit.
    LockPatience Patience{OutsideWait::LockLimit};
    /// The newest state that is on disk, and the newest that could not be written, by the number of the snapshot.
    /// Changed only under the mutex.
    std::atomic<std::uint64_t> Written = 0;
    std::atomic<std::uint64_t> Failed = 0;
    /// Whether a job handed to the store's thread has yet to end.
    std::atomic<bool> IsBusy = false;
    FailureLatch WriteFailure;  // told once until a write succeeds
    std::atomic<int> WriteCount = 0;

    /// Writes unless the file is sealed or holds a newer state already. Gives whether the state is on disk.
    bool Write(std::uint64_t number, const PreferenceFile::Entries& entries, const LockPatience& patience) {
        const std::scoped_lock lock(Mutex);
        if (IsSealed) return false;
        if (number <= Written) return true;
        try {
            File.Write(entries, patience);
        } catch (const std::exception& error) {
            Failed = std::max(Failed.load(), number);
            if (WriteFailure.Fail()) Log::Error("The preferences could not be written: {}", error.what());
            return false;
        }
        Written = number;
        ++WriteCount;
        if (WriteFailure.Succeed()) Log::Info("The preferences have been written after all.");
        return true;
    }
};

/// Where the store stands with its file, kept by the main thread alone. The player is told once on entering a phase in
/// which progress is not kept, and once again after it has been kept since.
enum class Phase {
    /// There is no file: nothing is read or written, and nothing is told.
    WithoutFile,
    /// The launch's reading, which a lock has held up, goes on on the store's thread for the rest of the lock's limit,
    /// while frames run. The engine's start waits for it, and nothing is told unless it fails.
    Reading,
    /// The file could not be read at the launch, locked by another program, say. It is read again every second, the
    /// engine's start waits for it, and nothing is written over it.
    Unread,
    /// What changes is written.
    Kept,
    /// A write has failed, and is tried again every second.
    Failing,
    /// The file could not be read within the start's wait: the run goes on without it, and what the run changes,
    /// made without what the file holds, is never written over it.
    OutOfReach,
    /// Nothing is written for the rest of the run.
    Sealed,
};

/// Whether the engine's start waits for the file.
bool IsUnread(Phase phase) {
    return phase == Phase::Reading || phase == Phase::Unread;
}

bool IsTroubled(Phase phase) {
    return phase == Phase::Unread || phase == Phase::Failing || phase == Phase::OutOfReach;
}

/// Whether the file is read or written in that phase, or may be later in the run.
bool UsesTheFile(Phase phase) {
    return IsUnread(phase) || phase == Phase::Kept || phase == Phase::Failing;
}

bool IsWritten(Phase phase) {
    return phase == Phase::Kept || phase == Phase::Failing;
}

/// The time that passes while the app is in the foreground, counted at the ends of frames. In the background a phone
/// runs nothing of the app, and no reading is tried, so the start's wait loses nothing there.
class ForegroundTime {
public:
    explicit ForegroundTime(TimeSpan now) : _countedAt(now) {}

    void Count(TimeSpan now, bool isInForeground) {
        // The first frame back in the foreground ends a gap that the background has taken.
        if (isInForeground && _wasInForeground) _total += now - _countedAt;
        _countedAt = now;
        _wasInForeground = isInForeground;
    }

    TimeSpan Total() const { return _total; }

private:
    TimeSpan _total;
    TimeSpan _countedAt;
    bool _wasInForeground = true;
};

struct Store;
void TryToRead(Store& store, TimeSpan patience);

/// A stored value as the log shows it.
std::string Describe(const PreferenceFile::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return "the text " + Log::Quote(*text);
    if (const auto* number = std::get_if<float>(&value); number && std::isnan(*number)) return "nothing";
    return std::visit([](const auto& number) { return fmt::format("{}", number); }, value);
}

struct Store {
    Store() {
        if (Application::Facts().PreferencesPath.empty()) return;
        Disk = std::make_shared<::Disk>(Application::Facts().PreferencesPath);
        // A file that another program holds goes on being read on the store's thread, while the start waits with frames
        // running, rather than here, where no frame comes until the reading ends.
        try {
            TakeUp(Disk->File.Read(OnMainThread()));
            Enter(Phase::Kept);
        } catch (const std::exception&) {
            Enter(Phase::Reading);
            TryToRead(*this, OutsideWait::LockLimit - OutsideWait::MainThreadLockLimit);
        }
    }

    /// What the store's thread has under way gives up its wait for a lock.
    void StopWaiting() const {
        if (Disk) Disk->Patience.CutTo({});
    }

    /// What is left of the main thread's wait for locks since the last frame began: what a pause may take, in all.
    const LockPatience& OnMainThread() {
        if (!MainThreadPatience) MainThreadPatience.emplace(OutsideWait::MainThreadLockLimit);
        return *MainThreadPatience;
    }

    void Enter(::Phase next) {
        if (next == Phase::Kept) HasTold = false;
        Phase = next;
    }

    /// The wait that holds the start has run out, and a reading begun within it has failed too.
    void GiveUp() {
        Log::Error("The preferences could not be read in {} s, so nothing of this run can be kept.",
                   OutsideWait::Limit.TotalSeconds());
        Enter(Phase::OutOfReach);
    }

    /// An integer beyond the range of an `int` is no value that the app writes: it is damage, and is set aside as a
    /// record that cannot be read is, with its value as stored, so that it is told once.
    void TakeUp(PreferenceFile::Entries stored) {
        Entries = std::move(stored);
        std::vector<std::string> damaged;
        for (const auto& [key, value] : Entries) {
            KeysAtLaunch.insert(key);
            const auto* number = std::get_if<std::int64_t>(&value);
            if (number && !std::in_range<int>(*number) && !IsDamagedName(key)) damaged.push_back(key);
        }
        for (const std::string& key : damaged) SetAsideAsDamaged(key, "beyond the range of an integer");
    }

    void SetAsideAsDamaged(std::string_view key, std::string_view problem) {
        const auto entry = Entries.find(key);
        if (entry == Entries.end()) return;
        const std::string value = Describe(entry->second);
        Log::Warning(R"(The stored "{}" holds {}, {}, and has been set aside as "{}".)", key, value, problem,
                     SetAside(key));
    }

    /// Moves the entry, as stored, to the first free "KEY.damaged-N", and gives that key.
    std::string SetAside(std::string_view key) {
        const std::string aside =
            FirstFreeDamagedName(key, [this](const std::string& name) { return Entries.contains(name); });
        auto entry = Entries.extract(std::string(key));
        if (entry.empty()) return aside;
        entry.key() = aside;
        Entries.insert(std::move(entry));
        IsChanged = true;
        return aside;
    }

    /// A snapshot of everything that has changed, under a new number.
    std::pair<std::uint64_t, PreferenceFile::Entries> Snapshot() {
        IsChanged = false;
        return {++Number, Entries};
    }

    bool IsOnDisk() const { return !IsChanged && Number == Disk->Written; }

    /// What is left of the start's wait for an unread file, for the next reading to wait for a lock.
    TimeSpan LeftOfTheWait() const {
        return std::clamp(OutsideWait::Limit - Waited.Total(), {}, OutsideWait::LockLimit);
    }

    /// From before the first reading, which waits for a lock too.
    ForegroundTime Waited{Clock::Monotonic()};
    ::Phase Phase = Phase::WithoutFile;
    std::shared_ptr<::Disk> Disk;  // none without a file
    std::optional<LockPatience> MainThreadPatience;
    /// Whether the player has been told of the trouble since progress was last kept.
    bool HasTold = false;
    PreferenceFile::Entries Entries;
    std::set<std::string, std::less<>> KeysAtLaunch;
    bool IsChanged = false;
    std::uint64_t Number = 0;
    int FramesRunning = 0;
    TimeSpan LastTryAt;
    Event<> CannotKeep;
    Event<> Writing;
    /// At the exit, what the store's thread has under way stops waiting for a lock, so that the thread is joined at
    /// once; the last save then waits for what is left of the main thread's wait.
    std::stop_callback<std::function<void()>> AtExit{Application::ExitToken(), [this] { StopWaiting(); }};
    Worker Writer;  // last, so that it stops before the rest goes
};

Store& Current() {
    return Global<Store>::Get();
}

/// The value of the key as `T`, stored as `Stored`. Damage is set aside.
template <class T, class Stored>
std::optional<T> Find(std::string_view key, PreferenceStore::Range<T> range) {
    Store& store = Current();
    const auto entry = store.Entries.find(key);
    if (entry == store.Entries.end()) return std::nullopt;
    const Stored* value = std::get_if<Stored>(&entry->second);
    if (value && std::isfinite(static_cast<double>(*value)) && *value >= range.Min && *value <= range.Max) {
        return static_cast<T>(*value);
    }
    store.SetAsideAsDamaged(key, range.Expected());
    return std::nullopt;
}

void Set(std::string_view key, PreferenceFile::Value value) {
    Store& store = Current();
    const auto entry = store.Entries.find(key);
    if (entry != store.Entries.end() && entry->second == value) return;
    store.Entries.insert_or_assign(std::string(key), std::move(value));
    store.IsChanged = true;
}

/// On the main thread, with what the file held once it could be read. Nothing of the app has started without it, so it
/// is taken up as at an ordinary launch.
void TakeUpLate(PreferenceFile::Entries stored) {
    Store& store = Current();
    if (!IsUnread(store.Phase)) return;
    const bool wasTold = store.Phase == Phase::Unread;
    store.IsChanged = false;  // only what the reading sets aside is left to write
    store.TakeUp(std::move(stored));
    store.Enter(Phase::Kept);
    if (wasTold) Log::Info("The preferences could be read after all, and the start goes on.");
}

/// On the main thread, once a reading has failed: the launch's is told, and the start's wait is given up if it has run
/// out.
void AfterAFailedReading(const std::string& error) {
    Store& store = Current();
    if (store.Phase == Phase::Reading) {
        store.Enter(Phase::Unread);
        Log::Error("The preferences cannot be read yet, and the start waits for them: {}", error);
    } else if (store.Phase == Phase::Unread && store.Waited.Total() >= OutsideWait::Limit) {
        store.GiveUp();
    }
}

void TryToRead(Store& store, TimeSpan patience) {
    store.Disk->IsBusy = true;
    store.Disk->Patience.Renew(patience);
    store.Writer.Post([disk = store.Disk] {
        try {
            const std::scoped_lock lock(disk->Mutex);
            if (!disk->IsSealed) {
                MainThread::Run(
                    [stored = disk->File.Read(disk->Patience)]() mutable { TakeUpLate(std::move(stored)); });
            }
        } catch (const std::exception& error) {
            MainThread::Run([failure = std::string(error.what())] { AfterAFailedReading(failure); });
        }
        disk->IsBusy = false;
    });
}

void TryToWrite(Store& store) {
    UncaughtErrors::RaiseGuarded(store.Writing);
    store.Disk->IsBusy = true;
    store.Disk->Patience.Renew(OutsideWait::LockLimit);
    store.Writer.Post([disk = store.Disk, snapshot = store.Snapshot()] {
        disk->Write(snapshot.first, snapshot.second, disk->Patience);
        disk->IsBusy = false;
    });
}

/// Follows what the writes have found since the last frame, on the store's thread or in a save, and tells the player
/// of new trouble.
void FollowTheDisk(Store& store, TimeSpan now) {
    if (IsUnread(store.Phase)) store.Waited.Count(now, Application::HasFocus());
    const bool isFailing = store.Disk && store.Disk->IsFailing();
    if (store.Phase == Phase::Kept && isFailing) store.Enter(Phase::Failing);
    if (store.Phase == Phase::Failing && !isFailing) store.Enter(Phase::Kept);
    if (IsTroubled(store.Phase) && !std::exchange(store.HasTold, true)) {
        UncaughtErrors::RaiseGuarded(store.CannotKeep);
    }
}

/// Hands what changed in the frame to the store's thread, or tries again what failed.
void WriteChanges(Store& store) {
    const TimeSpan now = Clock::Monotonic();
    FollowTheDisk(store, now);
    const bool isUnread = store.Phase == Phase::Unread;
    if (!(isUnread || IsWritten(store.Phase)) || store.Disk->IsBusy) return;
    const bool isRetry = isUnread || store.Phase == Phase::Failing;
    const bool isDue = isRetry ? now - store.LastTryAt >= RetryGap : store.IsChanged;
    if (!isDue || (!isUnread && store.IsOnDisk())) return;

    store.LastTryAt = now;
    if (isUnread) return TryToRead(store, store.LeftOfTheWait());
    TryToWrite(store);
}

}  // namespace

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) {
    const auto& entries = Current().Entries;
    const auto entry = entries.find(key);
    const auto* text = entry == entries.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return text ? *text : std::string(fallback);
}

int PreferenceStore::GetInt(std::string_view key, int fallback, Range<int> range) {
    return FindInt(key, range).value_or(fallback);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback, Range<float> range) {
    return FindFloat(key, range).value_or(fallback);
}

std::optional<int> PreferenceStore::FindInt(std::string_view key, Range<int> range) {
    return Find<int, std::int64_t>(key, range);
}

std::optional<float> PreferenceStore::FindFloat(std::string_view key, Range<float> range) {
    return Find<float, float>(key, range);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, std::int64_t(value));
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

bool PreferenceStore::IsRead() {
    return !IsUnread(Current().Phase);
}

bool PreferenceStore::HasKey(std::string_view key) {
    return Current().Entries.contains(key);
}

bool PreferenceStore::HoldsText(std::string_view key) {
    const auto& entries = Current().Entries;
    const auto entry = entries.find(key);
    return entry != entries.end() && std::holds_alternative<std::string>(entry->second);
}

bool PreferenceStore::HadKeyAtLaunch(std::string_view key) {
    return Current().KeysAtLaunch.contains(key);
}

std::vector<std::string> PreferenceStore::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Current().Entries) keys.push_back(key);
    return keys;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    Store& store = Current();
    if (store.Entries.erase(std::string(key)) == 0) return;
    store.IsChanged = true;
}

std::string PreferenceStore::SetAside(std::string_view key) {
    return Current().SetAside(key);
}

void PreferenceStore::SetAsideAsDamaged(std::string_view key, std::string_view problem) {
    Current().SetAsideAsDamaged(key, problem);
}

void PreferenceStore::DeleteAll() {
    Store& store = Current();
    store.IsChanged |= !std::exchange(store.Entries, {}).empty();
}

bool PreferenceStore::Save() {
    Store* store = Global<Store>::Find();
    if (!store || !IsWritten(store->Phase)) return false;
    if (store->FramesRunning > 0) return store->IsOnDisk();
    if (store->IsOnDisk()) return true;
    if (store->IsChanged) UncaughtErrors::RaiseGuarded(store->Writing);
    // Unchanged since the frame's end, whose write may be under way: that same state, written once.
    const auto [number, entries] = store->IsChanged ? store->Snapshot() : std::pair(store->Number, store->Entries);
    // The main thread waits for a lock no longer than a pause may take: a write under way gives up its wait by then,
    // and this one waits for what is left. One that fails is told and tried again as any other.
    const LockPatience& patience = store->OnMainThread();
    store->Disk->Patience.CutTo(patience.Left());
    if (store->Disk->Write(number, entries, patience)) return true;
    store->IsChanged = true;
    return false;
}

Task<bool> PreferenceStore::Kept() {
    const std::shared_ptr<Disk> disk = Current().Disk;
    if (!UsesTheFile(Current().Phase)) co_return false;
    // The state of now is the snapshot of that number, or is held by any later one.
    const std::uint64_t number = Current().Number + (Current().IsChanged ? 1 : 0);
    const auto canKeep = [disk] { return Current().Disk == disk && UsesTheFile(Current().Phase); };
    co_await WaitUntil([disk, number, canKeep] { return !canKeep() || disk->Written >= number; });
    co_return canKeep();
}

int PreferenceStore::WriteCount() {
    const Store& store = Current();
    return store.Disk ? store.Disk->WriteCount.load() : 0;
}

Event<>& PreferenceStore::Writing() {
    return Current().Writing;
}

Event<>& PreferenceStore::CannotKeep() {
    return Current().CannotKeep;
}

void PreferenceStore::Seal() {
    Store& store = Current();
    store.Enter(Phase::Sealed);  // what the file holds must not come back, should it be read after all
    if (!store.Disk) return;
    store.StopWaiting();                             // what waits for a lock would write nothing that is wanted now
    const std::scoped_lock lock(store.Disk->Mutex);  // after a write that has begun
    store.Disk->IsSealed = true;
}

void PreferenceStore::Erase() {
    Seal();
    DeleteAll();
    if (const auto& path = Application::Facts().PreferencesPath; !path.empty()) PreferenceFile(path).Delete();
}

void PreferenceStore::BeginFrame() {
    Store& store = Current();
    ++store.FramesRunning;
    store.MainThreadPatience.reset();
}

void PreferenceStore::EndFrame() {
    Store& store = Current();
    --store.FramesRunning;
    WriteChanges(store);
}
