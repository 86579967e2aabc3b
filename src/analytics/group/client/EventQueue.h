// The events that have not been sent yet, in memory and in the queue file.
#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/group/client/Package.h"
#include "base/Files.h"
#include "engine/app/FailureLatch.h"
#include "engine/tasks/Worker.h"

namespace Farrowby {

/// Once the file has been read, it holds every event that has not been answered for, those on their way included, so
/// that a kill, in the background or in the foreground, sends again at most what was in flight. The file is written on
/// a thread of the queue's own, soon after each change and with all the changes made meanwhile, so that a change costs
/// its caller the same whatever the queue holds; a kill loses only the changes that the writer has not reached. A file
/// that is there but cannot be read is never written over, in the background either: the events then stay in memory
/// only. Usable from any thread.
class EventQueue {
public:
    /// The most that the file may hold: well within what its reader takes, so that a long time offline costs the oldest
    /// events rather than the whole file.
    static constexpr std::size_t LongestFile = MaxFileBytes / 2;

    EventQueue(std::filesystem::path savePath, const WendrixLogger& logger, std::size_t longestFile = LongestFile);

    /// Makes room by dropping the oldest events that are not in flight, which is logged once until the service answers.
    void Append(QueuedEvent event);
    /// The oldest events, as many as can share a package, now in flight. Empty when there are none.
    Package Extract(std::size_t limit);
    /// A package that goes out without waiting its turn is in flight as well.
    void Launch(const Package& package);
    /// The service has answered for the package, which is gone for good.
    void Settle(const Package& package);
    /// In front, in the package's order: it has to go again.
    void PutBack(const Package& package);

    /// Writes the file on the caller's thread, for a pause: a phone may end the app after it without running anything
    /// more, so what the queue holds is on disk when this returns.
    void Store();
    /// At the first call, appends what the file holds, and leaves the file as it is, or sets it aside where its text is
    /// damaged or a link stands in its place; from then on the file holds what is here.
    void Restore(const EnvironmentProperties& keys, bool mayBeMissing);

    /// Drops the events, the file and all later events, and never touches the file again.
    void Close();

private:
    /// Where the queue stands with its file, which alone decides whether it is written.
    enum class Standing {
        /// Not read yet: writing it would lose what it holds.
        Unread,
        /// Read, or missing: it holds what is here, soon after each change.
        Kept,
        /// There, but it cannot be read: it is never written, and the events are in memory only.
        LeftAlone,
        /// The events are dropped, and the file is never touched again.
        Closed,
    };

    /// An event with its element of the file, made once. Shared, so that a write holds what it writes without the lock.
    struct Entry {
        QueuedEvent event;
        std::string element;
    };
    using Entries = std::deque<std::shared_ptr<const Entry>>;

    /// All that the queue's lock guards.
    struct State {
        std::size_t Count() const { return inFlight.size() + waiting.size(); }

        Standing standing = Standing::Unread;
        Entries inFlight;
        Entries waiting;  // after those in flight, in the file as here
        /// What the file takes for the events here.
        std::size_t length = 0;
    };

    /// Where appends wait to be taken in, under a lock of their own, so that an append waits for no write.
    class Inbox {
    public:
        /// Each gives whether a write has to be asked for: none is waiting to begin.
        bool Put(std::shared_ptr<const Entry> entry);
        bool AskForWrite();
        /// A write begins: a change from now on asks for one of its own.
        void BeginWrite();
        Entries Take();

    private:
        std::mutex _mutex;
        Entries _entries;
        bool _isWriteDue = false;
    };

    /// What the file holds, as read at the launch.
    struct Reading {
        Standing standing = Standing::Kept;
        std::vector<QueuedEvent> events;
        std::size_t droppedCount = 0;
        bool isMissing = false;
    };

    /// Under the lock, with what has been appended meanwhile taken in, and with room made; gives the edit's result.
    template <class Edit>
    auto Change(Edit edit);
    void AskForWrite();
    /// Gives the number of events on disk, or nothing when the file is not to be written or cannot be.
    std::optional<std::size_t> Write();
    /// Nothing unless the file holds what is here.
    std::optional<std::vector<std::shared_ptr<const Entry>>> TakeSnapshot();
    bool Put(const std::vector<std::shared_ptr<const Entry>>& entries);

    static Entries MakeEntries(std::vector<QueuedEvent> events);
    void Add(Entries& entries, Entries added, bool atFront = false);
    /// Takes each of the package's events out of those in flight, where it is there.
    void Land(const Package& package);
    /// Whether it has dropped events for the first time since the service last answered.
    bool MakeRoom();

    Reading Read(const EnvironmentProperties& keys) const;
    /// Gives whether the file has been renamed out of the way. The telling is the sentence's beginning, as "The file is
    /// damaged and".
    bool SetAside(std::string_view telling) const;

    const std::filesystem::path _savePath;
    const WendrixLogger& _logger;
    const std::size_t _longestFile;

    std::mutex _fileMutex;  // held for a whole reading, writing or removal of the file, and taken before the other
    std::mutex _mutex;
    State _state;
    Inbox _inbox;
    FailureLatch _isFull;  // since the service last answered
    FailureLatch _writeFailure;

    Worker _writer;  // last, so that it stops before the rest goes
};

}  // namespace Farrowby
