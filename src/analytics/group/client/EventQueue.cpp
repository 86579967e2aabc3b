/*
 * Holds events in memory and mirrors them to one file, so that unsent ones outlast the process.
 * Append only fills the inbox; Change moves the inbox into the state, applies an edit and drops
 * the oldest waiting events if the file would grow too long. Extract moves events from waiting to
 * in flight, and Settle or PutBack ends that flight. Writes save both groups, but only once
 * Restore has read the file. The file lock is taken before the state lock, never while holding it.
 */
#include "analytics/group/client/EventQueue.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "analytics/group/client/QueueFile.h"
#include "base/Log.h"

namespace Farrowby {

static_assert(EventQueue::LongestFile < MaxFileBytes);

namespace {

constexpr std::string_view FullQueueMessage = "The events' queue is full: its oldest events are dropped to make room";

}  // namespace

EventQueue::EventQueue(std::filesystem::path savePath, const WendrixLogger& logger, std::size_t longestFile)
    : _savePath(std::move(savePath)), _logger(logger), _longestFile(longestFile) {}

// True only for the caller that has to post a write. After the first append the flag stays set, so
// further ones add no task until BeginWrite clears it.
bool EventQueue::Inbox::Put(std::shared_ptr<const Entry> entry) {
    const std::scoped_lock lock(_mutex);
    _entries.push_back(std::move(entry));
    return !std::exchange(_isWriteDue, true);
}

bool EventQueue::Inbox::AskForWrite() {
    const std::scoped_lock lock(_mutex);
    return !std::exchange(_isWriteDue, true);
}

void EventQueue::Inbox::BeginWrite() {
    const std::scoped_lock lock(_mutex);
    _isWriteDue = false;
}

EventQueue::Entries EventQueue::Inbox::Take() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_entries, {});
}

// Runs an edit under the state lock, with all earlier appends already taken in. The edit must not
// call Change itself, as the lock would be taken twice.
template <class Edit>
auto EventQueue::Change(Edit edit) {
    std::unique_lock lock(_mutex);
    // Taken under the state lock, so that two callers cannot add their batches in the wrong order.
    Entries appended = _inbox.Take();
    if (_state.standing != Standing::Closed) Add(_state.waiting, std::move(appended));
    bool isNowFull = MakeRoom();  // before the edit sees the events, and again after what it adds
    const auto finish = [&] {
        // MakeRoom stands first because `||` would skip it if the queue had already been found
        // full.
        isNowFull = MakeRoom() || isNowFull;
        // Released before logging, so that the logger never runs under the lock.
        lock.unlock();
        if (isNowFull) _logger.Warning(FullQueueMessage);
    };
    if constexpr (std::is_void_v<std::invoke_result_t<Edit, State&>>) {
        edit(_state);
        finish();
    } else {
        auto result = edit(_state);
        finish();
        return result;
    }
}

void EventQueue::AskForWrite() {
    if (_inbox.AskForWrite()) _writer.Post([this] { Write(); });
}

// The file lock covers both snapshot and write, so an older snapshot cannot overwrite a newer one.
// Gives the number of events written, or nothing if none could be.
std::optional<std::size_t> EventQueue::Write() {
    const std::scoped_lock file(_fileMutex);
    _inbox.BeginWrite();  // before the appends are taken in, so that a later one asks for a write of its own
    const auto entries = TakeSnapshot();
    if (!entries || !Put(*entries)) return std::nullopt;
    return entries->size();
}

std::optional<std::vector<std::shared_ptr<const EventQueue::Entry>>> EventQueue::TakeSnapshot() {
    return Change([](const State& state) -> std::optional<std::vector<std::shared_ptr<const Entry>>> {
        // Before the file has been read, writing it would lose what it holds; one that cannot be read is never written.
        if (state.standing != Standing::Kept) return std::nullopt;
        // Events in flight come first, being older than those waiting. Only pointers are copied,
        // which keeps the time under the lock short.
        std::vector<std::shared_ptr<const Entry>> entries(state.inFlight.begin(), state.inFlight.end());
        entries.insert(entries.end(), state.waiting.begin(), state.waiting.end());
        return entries;
    });
}

bool EventQueue::Put(const std::vector<std::shared_ptr<const Entry>>& entries) {
    std::vector<std::string_view> elements;
    elements.reserve(entries.size());
    // These views point into the entries, which the caller keeps alive until the file is written.
    for (const auto& entry : entries) elements.push_back(entry->element);
    try {
        WriteFile(_savePath, QueueFile::JoinElements(elements));
    } catch (const std::filesystem::filesystem_error& error) {
        if (_writeFailure.Fail()) {
            _logger.Error(fmt::format("Failed to serialize events: {}", Log::Quote(error.what())));
        }
        return false;
    }
    _writeFailure.Succeed();
    return true;
}

EventQueue::Entries EventQueue::MakeEntries(std::vector<QueuedEvent> events) {
    Entries entries;
    for (QueuedEvent& event : events) {
        // Serialized before the event is moved away on the next line.
        std::string element = QueueFile::SerializeElement(event);
        entries.push_back(std::make_shared<const Entry>(std::move(event), std::move(element)));
    }
    return entries;
}

void EventQueue::Add(Entries& entries, Entries added, bool atFront) {
    // Each element counts one byte more, and MakeRoom adds one for the whole: elements of 10 and
    // 20 bytes make 11 + 21 + 1 = 33. Counted before the move, which empties the pointers.
    for (const auto& entry : added) _state.length += entry->element.size() + 1;
    entries.insert(atFront ? entries.begin() : entries.end(), std::make_move_iterator(added.begin()),
                   std::make_move_iterator(added.end()));
}

// Takes one entry out of flight for each event of the package, matching by value, so equal events
// leave one at a time. Must run inside Change.
void EventQueue::Land(const Package& package) {
    for (const QueuedEvent& event : package) {
        const auto found = std::ranges::find(_state.inFlight, event,
                                             [](const auto& entry) -> const QueuedEvent& { return entry->event; });
        // Nothing is in flight any more once the queue has been closed.
        if (found == _state.inFlight.end()) continue;
        _state.length -= (*found)->element.size() + 1;
        _state.inFlight.erase(found);
    }
}

// Events in flight count towards the length but are never dropped, so they alone may exceed the
// limit. With a limit of 100, a length of 110 and an oldest element of 10 bytes, one drop leaves
// 99, and 99 + 1 fits.
bool EventQueue::MakeRoom() {
    bool hasDropped = false;
    while (_state.length + 1 > _longestFile && !_state.waiting.empty()) {
        _state.length -= _state.waiting.front()->element.size() + 1;
        _state.waiting.pop_front();
        hasDropped = true;
    }
    return hasDropped && _isFull.Fail();
}

// Takes the inbox's lock alone, so it waits neither for an edit nor for the disk.
void EventQueue::Append(QueuedEvent event) {
    std::string element = QueueFile::SerializeElement(event);
    if (_inbox.Put(std::make_shared<const Entry>(std::move(event), std::move(element)))) {
        _writer.Post([this] { Write(); });
    }
}

// Packs the leading run of events that share global parameters and API key. With parameters p, p,
// q, p and a limit of 10, successive calls give two events, then one, then one.
Package EventQueue::Extract(std::size_t limit) {
    return Change([limit](State& state) {
        Entries& waiting = state.waiting;
        if (waiting.empty()) return Package();
        const auto differsFromFirst = [&first = waiting.front()->event](const auto& entry) {
            return entry->event.globalParametersJson != first.globalParametersJson ||
                   entry->event.keys.ApiKey != first.keys.ApiKey;
        };
        const auto end =
            std::find_if(waiting.begin(), waiting.begin() + std::min(limit, waiting.size()), differsFromFirst);
        Package package;
        for (auto entry = waiting.begin(); entry != end; ++entry) package.push_back((*entry)->event);
        // Copied before the erase, which would invalidate `end`. The length stays as it is and no
        // write is asked for, since the file holds events in flight too.
        state.inFlight.insert(state.inFlight.end(), waiting.begin(), end);
        waiting.erase(waiting.begin(), end);
        return package;
    });
}

// Puts events straight into flight without their ever waiting, so that the file keeps them until
// they are settled or put back.
void EventQueue::Launch(const Package& package) {
    Entries entries = MakeEntries(package);
    Change([&](State& state) {
        if (state.standing != Standing::Closed) Add(state.inFlight, std::move(entries));
    });
    AskForWrite();
}

void EventQueue::Settle(const Package& package) {
    Change([&](const State&) { Land(package); });
    _isFull.Succeed();  // the service is within reach again
    AskForWrite();
}

void EventQueue::PutBack(const Package& package) {
    Entries entries = MakeEntries(package);
    Change([&](State& state) {
        // Out of flight and back to waiting in one edit, so that no snapshot misses the events or
        // holds them twice. They return to the front, ahead of newer ones.
        Land(package);
        if (state.standing != Standing::Closed) Add(state.waiting, std::move(entries), /*atFront=*/true);
    });
    AskForWrite();
}

// Writes on the calling thread. The count is 0 also when nothing could be written.
void EventQueue::Store() {
    _logger.Info(fmt::format("Serializing events to {}", Log::Quote(_savePath.string())));
    _logger.Info(fmt::format("{} events serialized", Write().value_or(0)));
}

void EventQueue::Restore(const EnvironmentProperties& keys, bool mayBeMissing) {
    _logger.Info(fmt::format("Deserializing events from {}", Log::Quote(_savePath.string())));
    const auto count = [](const State& state) { return state.Count(); };
    // Held from the check until the file has been read, so no write or second Restore comes in
    // between.
    std::unique_lock file(_fileMutex);
    if (Change([](const State& state) { return state.standing != Standing::Unread; })) {
        // Read already: the events that were in the file are still here, and newer than the file if a write failed.
        file.unlock();
        return _logger.Info(fmt::format("{} events deserialized", Change(count)));
    }
    Reading reading = Read(keys);
    file.unlock();
    Entries entries = MakeEntries(std::move(reading.events));
    const std::size_t total = Change([&](State& state) {
        // The state may have been closed or restored since the file lock was released; what was
        // read is then discarded.
        if (state.standing != Standing::Unread) return state.Count();
        state.standing = reading.standing;
        Add(state.waiting, std::move(entries));
        return state.Count();
    });
    // Writes asked for before this point saved nothing, so events appended meanwhile reach the
    // file only now.
    AskForWrite();
    if (reading.isMissing && !mayBeMissing) {
        _logger.Warning(fmt::format("Failed to deserialize: File not found at {}", Log::Quote(_savePath.string())));
    }
    if (reading.droppedCount > 0) {
        _logger.Error(fmt::format("{} stored events cannot be sent and have been dropped", reading.droppedCount));
    }
    _logger.Info(fmt::format("{} events deserialized", total));
}

EventQueue::Reading EventQueue::Read(const EnvironmentProperties& keys) const {
    std::string text;
    try {
        text = ReadFile(_savePath);
    } catch (const std::filesystem::filesystem_error& error) {
        if (!IsThere(_savePath)) return {.isMissing = true};
        // Too large to be read ever again, or a link, of either kind, which is no file of the queue's and is never
        // followed: kept aside, so that the queue may have a file of its own once more.
        const bool isTooLarge = error.code() == std::errc::file_too_large;
        if (isTooLarge && SetAside("The events' file is too large to be read and")) return {};
        const bool isLink = error.code() == std::errc::too_many_symbolic_link_levels;
        if (isLink && SetAside("A link in the place of the events' file")) return {};
        // A file that is there but cannot be read is left as it is, and the queue stays out of it.
        return {.standing = Standing::LeftAlone};
    }
    QueueFile::Contents stored = QueueFile::Deserialize(text, keys);
    Reading reading{.events = std::move(stored.events), .droppedCount = stored.droppedCount};
    // What could be read of a damaged text is kept, and the text itself too, beside the file that the queue writes.
    if (stored.isDamaged && !SetAside("The events' file is damaged: the events that could be read are kept, and it")) {
        reading.standing = Standing::LeftAlone;
    }
    return reading;
}

// The text passed in is the start of a sentence that either message completes. On false the file
// is still in its place, and the caller must leave it alone.
bool EventQueue::SetAside(std::string_view telling) const {
    try {
        const std::filesystem::path aside = SetAsideFile(_savePath);
        _logger.Error(fmt::format("{} has been set aside as {}", telling, aside.string()));
        return true;
    } catch (const std::filesystem::filesystem_error& error) {
        _logger.Error(fmt::format("{} cannot be set aside: {}", telling, error.what()));
        return false;
    }
}

void EventQueue::Close() {
    // Closed before the file is removed: a write that starts later gets no snapshot and cannot
    // bring the file back. Later appends are discarded by Change.
    Change([](State& state) { state = State{.standing = Standing::Closed}; });
    const std::scoped_lock file(_fileMutex);  // after a write that has begun
    try {
        RemoveFile(_savePath);
    } catch (const std::filesystem::filesystem_error& error) {
        _logger.Warning(fmt::format("The events' file could not be removed: {}", error.what()));
    }
}

}  // namespace Farrowby
