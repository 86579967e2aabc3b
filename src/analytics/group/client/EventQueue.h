// The events that have not been sent yet, in memory and in the queue file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <vector>

#include "analytics/group/client/Package.h"

namespace Farrowby {

/// From `Store` until the next `Restore` the events are in the file, and so is each one that is added meanwhile, since
/// an app in the background may never run again. Usable from any thread.
class EventQueue {
public:
    EventQueue(std::filesystem::path savePath, const WendrixLogger& logger);

    void Append(QueuedEvent event);
    /// In front, in the package's order.
    void PutBack(const Package& package);
    /// The oldest events, as many as can share a package. Empty when there are none, or they are in the file.
    Package Extract(std::size_t limit);

    void Store();
    /// Appends what the file holds, and leaves the file as it is.
    void Restore(const EnvironmentProperties& keys, bool mayBeMissing);

    /// Drops the events and all later ones, and never touches the file again.
    void Close();

private:
    enum class Place { Memory, File, Nowhere };

    /// Gives the number of events that there are afterwards.
    template <class Edit>
    std::size_t Change(Edit edit);

    const std::filesystem::path _savePath;
    const WendrixLogger& _logger;

    std::mutex _mutex;
    Place _place = Place::Memory;
    std::vector<QueuedEvent> _events;  // while they are in the file, a copy of it
    bool _hasWriteFailed = false;
};

}  // namespace Farrowby
