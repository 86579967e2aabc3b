// The events that have not been sent yet, in memory and in the queue file.
#pragma once

#include <atomic>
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
    /// The oldest events, as many as can share a package, now in flight. Empty when there are none, or they are in the
    /// file.
    Package Extract(std::size_t limit);
    /// A package that goes out without waiting its turn is in flight as well.
    void Launch(const Package& package);
    /// The service has answered for the package, which is gone for good.
    void Settle(const Package& package);
    /// In front, in the package's order: it has to go again.
    void PutBack(const Package& package);

    void Store();
    /// Appends what the file holds, and leaves the file as it is. Once the events are in the file, it holds what is
    /// here.
    void Restore(const EnvironmentProperties& keys, bool mayBeMissing);

    /// Drops the events, the file and all later events, and never touches the file again.
    void Close();

private:
    enum class Place { Memory, File, Nowhere };

    /// An event with its element of the file, made once.
    struct Entry {
        QueuedEvent event;
        std::string element;
    };
    struct Held {
        const Entry* operator->() const { return entry.get(); }

        std::shared_ptr<const Entry> entry;
        /// The entry's, at hand, so that the writer's lock is not held while it visits every entry.
        std::string_view element;
    };
    using Entries = std::deque<Held>;

    /// Gives the number of events that there are afterwards, those in flight included.
    template <class Edit>
    std::size_t Change(Edit edit, bool eventsLeave = false);
    void PostWrite();
    /// Under the lock: what has been appended since the last time, at the end.
    void TakeIncoming();
    /// On the writer's thread: what the queue holds now, in the file.
    void Write();
    static Entries MakeEntries(std::vector<QueuedEvent> events);
    void Add(Entries& entries, Entries added, bool atFront = false);
    /// Keeps an entry that leaves the queue until the write that may be reading it is over.
    void Retire(Held& held);
    /// Takes each of the package's events out of those in flight, where it is there.
    void Land(const Package& package);
    /// Whether it has dropped events for the first time since the service last answered.
    bool MakeRoom();
    /// Nothing when the file is missing or cannot be read; one too large to be read is set aside.
    std::optional<std::string> ReadQueueFile() const;

    const std::filesystem::path _savePath;
    const WendrixLogger& _logger;
    const std::size_t _longestFile;

    std::mutex _fileMutex;  // held for a whole reading or writing of the file, and taken before the other
    std::mutex _mutex;
    Place _place = Place::Memory;
    Entries _inFlight;
    Entries _events;  // while they are in the file, it holds these after those in flight
    /// What the file takes for the events here.
    std::size_t _length = 0;
    bool _isFull = false;
    bool _isWriting = false;
    Entries _retired;
    /// Whether events have left since the last write began, and whether a store is among the changes.
    bool _haveEventsLeft = false;
    bool _isStoreDue = false;
    /// Whether the file, as last read or written, holds events: before it has been read, it follows their leaving only
    /// then.
    bool _fileHoldsEvents = false;
    bool _hasReadFile = false;
    bool _isFileUnreadable = false;
    /// Logged once, until a write succeeds again.
    bool _isWriteFailing = false;

    /// Taken after the others, and only to hand over what it guards: an append waits for no write.
    std::mutex _incomingMutex;
    Entries _incoming;
    /// A write has been asked for and has not begun.
    std::atomic<bool> _isWriteDue = false;

    Worker _writer;  // last, so that it stops before the rest goes
};

}  // namespace Farrowby
