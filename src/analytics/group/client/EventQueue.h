// The events that have not been sent yet, in memory and in the queue file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "analytics/group/client/Package.h"

namespace Farrowby {

/// Once the file has been read, it holds every event that has not been answered for, those on their way included, so
/// that a kill, in the background or in the foreground, sends again at most what was in flight. A file that is there
/// but cannot be read is never written over, in the background either: the events then stay in memory only. Usable
/// from any thread.
class EventQueue {
public:
    EventQueue(std::filesystem::path savePath, const WendrixLogger& logger);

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

    /// Gives the number of events that there are afterwards, those in flight included.
    template <class Edit>
    std::size_t Change(Edit edit, bool eventsLeave = false);
    /// Takes each of the package's events out of those in flight, where it is there.
    void Land(const Package& package);
    /// Nothing when the file is missing or cannot be read; one too large to be read is set aside.
    std::optional<std::string> ReadQueueFile() const;

    const std::filesystem::path _savePath;
    const WendrixLogger& _logger;

    std::mutex _mutex;
    Place _place = Place::Memory;
    std::vector<QueuedEvent> _inFlight;
    std::vector<QueuedEvent> _events;  // while they are in the file, it holds these after those in flight
    /// Whether the file, as last read or written, holds events: before it has been read, it follows their leaving only
    /// then.
    bool _fileHoldsEvents = false;
    bool _hasReadFile = false;
    bool _isFileUnreadable = false;
    /// Logged once, until a write succeeds again.
    bool _isWriteFailing = false;
};

}  // namespace Farrowby
