#include "analytics/group/client/EventQueue.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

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

template <class Edit>
std::size_t EventQueue::Change(Edit edit, bool eventsLeave) {
    std::unique_lock lock(_mutex);
    TakeIncoming();
    if (_place == Place::Nowhere) return 0;
    edit();
    const bool isNowFull = MakeRoom();
    _haveEventsLeft = _haveEventsLeft || eventsLeave;
    const std::size_t count = _inFlight.size() + _events.size();
    lock.unlock();
    PostWrite();
    if (isNowFull) _logger.Warning(FullQueueMessage);
    return count;
}

void EventQueue::PostWrite() {
    if (!_isWriteDue.exchange(true)) _writer.Post([this] { Write(); });
}

void EventQueue::TakeIncoming() {
    Entries incoming;
    {
        const std::scoped_lock lock(_incomingMutex);
        incoming.swap(_incoming);
    }
    if (_place != Place::Nowhere) Add(_events, std::move(incoming));
}

void EventQueue::Write() {
    const std::scoped_lock file(_fileMutex);
    std::unique_lock lock(_mutex);
    _isWriteDue = false;  // before the appends are taken in, so that a later one asks for a write of its own
    TakeIncoming();
    const bool isNowFull = MakeRoom();
    const bool haveEventsLeft = std::exchange(_haveEventsLeft, false);
    const bool isStore = std::exchange(_isStoreDue, false);
    const std::size_t count = _inFlight.size() + _events.size();
    // Before the file has been read, writing it would lose what it holds; one that cannot be read is never written.
    const bool mayWrite = _place != Place::Nowhere && !_isFileUnreadable &&
                          (_place == Place::File || _hasReadFile || (haveEventsLeft && _fileHoldsEvents));
    // Views only, so that the lock is held briefly: the entries stay until the write is over.
    std::vector<std::string_view> elements;
    if (mayWrite) {
        elements.reserve(count);
        for (const Entries* entries : {&_inFlight, &_events}) {
            for (const Held& held : *entries) elements.push_back(held.element);
        }
        _isWriting = true;
    }
    lock.unlock();
    if (isNowFull) _logger.Warning(FullQueueMessage);
    if (!mayWrite) {
        if (isStore) _logger.Info(fmt::format("{} events serialized", count));
        return;
    }

    std::optional<std::string> failure;
    try {
        WriteFile(_savePath, QueueFile::JoinElements(elements));
    } catch (const std::filesystem::filesystem_error& error) {
        failure = error.what();
    }
    lock.lock();
    _isWriting = false;
    const Entries retired = std::exchange(_retired, {});
    const bool wasFailing = std::exchange(_isWriteFailing, failure.has_value());
    if (!failure) _fileHoldsEvents = count > 0;
    lock.unlock();
    if (failure && !wasFailing) _logger.Error(fmt::format("Failed to serialize events: {}", Log::Quote(*failure)));
    if (isStore) _logger.Info(fmt::format("{} events serialized", failure ? 0 : count));
}

void EventQueue::Retire(Held& held) {
    if (_isWriting) _retired.push_back(std::move(held));
}

EventQueue::Entries EventQueue::MakeEntries(std::vector<QueuedEvent> events) {
    Entries entries;
    for (QueuedEvent& event : events) {
        std::string element = QueueFile::SerializeElement(event);
        auto entry = std::make_shared<const Entry>(std::move(event), std::move(element));
        entries.push_back({entry, entry->element});
    }
    return entries;
}

void EventQueue::Add(Entries& entries, Entries added, bool atFront) {
    for (const Held& held : added) _length += held.element.size() + 1;
    entries.insert(atFront ? entries.begin() : entries.end(), std::make_move_iterator(added.begin()),
                   std::make_move_iterator(added.end()));
}

void EventQueue::Land(const Package& package) {
    for (const QueuedEvent& event : package) {
        const auto found =
            std::ranges::find(_inFlight, event, [](const Held& held) -> const QueuedEvent& { return held->event; });
        if (found == _inFlight.end()) continue;
        _length -= found->element.size() + 1;
        Retire(*found);
        _inFlight.erase(found);
    }
}

bool EventQueue::MakeRoom() {
    bool hasDropped = false;
    while (_length + 1 > _longestFile && !_events.empty()) {
        _length -= _events.front().element.size() + 1;
        Retire(_events.front());
        _events.pop_front();
        hasDropped = true;
    }
    return hasDropped && !std::exchange(_isFull, true);
}

void EventQueue::Append(QueuedEvent event) {
    std::vector<QueuedEvent> events;
    events.push_back(std::move(event));
    Entries entries = MakeEntries(std::move(events));
    {
        const std::scoped_lock lock(_incomingMutex);
        _incoming.push_back(std::move(entries.front()));
    }
    PostWrite();
}

Package EventQueue::Extract(std::size_t limit) {
    std::unique_lock lock(_mutex);
    TakeIncoming();
    if (MakeRoom()) {
        lock.unlock();
        _logger.Warning(FullQueueMessage);
        lock.lock();
    }
    if (_place != Place::Memory || _events.empty()) return {};
    const auto differsFromFirst = [this](const Held& held) {
        return held->event.globalParametersJson != _events.front()->event.globalParametersJson ||
               held->event.keys.ApiKey != _events.front()->event.keys.ApiKey;
    };
    const auto end = std::find_if(_events.begin(), _events.begin() + std::min(limit, _events.size()), differsFromFirst);
    Package package;
    for (auto held = _events.begin(); held != end; ++held) package.push_back((*held)->event);
    _inFlight.insert(_inFlight.end(), _events.begin(), end);
    _events.erase(_events.begin(), end);
    return package;
}

void EventQueue::Launch(const Package& package) {
    Entries entries = MakeEntries(package);
    Change([&] { Add(_inFlight, std::move(entries)); });
}

void EventQueue::Settle(const Package& package) {
    Change(
        [&] {
            Land(package);
            _isFull = false;  // the service is within reach again
        },
        /*eventsLeave=*/true);
}

void EventQueue::PutBack(const Package& package) {
    Entries entries = MakeEntries(package);
    Change([&] {
        Land(package);
        Add(_events, std::move(entries), /*atFront=*/true);
    });
}

void EventQueue::Store() {
    _logger.Info(fmt::format("Serializing events to {}", Log::Quote(_savePath.string())));
    Change([this] {
        _place = Place::File;
        _isStoreDue = true;
    });
}

void EventQueue::Restore(const EnvironmentProperties& keys, bool mayBeMissing) {
    _logger.Info(fmt::format("Deserializing events from {}", Log::Quote(_savePath.string())));
    std::unique_lock file(_fileMutex);
    std::unique_lock lock(_mutex);
    // The events that were in the file are still here, and newer than the file if a write failed.
    const bool isInFile = _place == Place::File;
    if (_place == Place::Nowhere || isInFile) {
        if (isInFile) _place = Place::Memory;
        lock.unlock();
        file.unlock();
        const std::size_t count = Change([] {});
        return _logger.Info(fmt::format("{} events deserialized", count));
    }
    lock.unlock();

    const auto text = ReadQueueFile();
    // A file that is there but cannot be read is left as it is, and the queue stays out of it.
    std::error_code ignored;
    const bool isUnreadable = !text && std::filesystem::exists(std::filesystem::symlink_status(_savePath, ignored));
    QueueFile::Contents stored = text ? QueueFile::Deserialize(*text, keys) : QueueFile::Contents();
    file.unlock();
    const std::size_t droppedCount = stored.droppedCount;
    Entries entries = MakeEntries(std::move(stored.events));
    const std::size_t count = Change([&] {
        _isFileUnreadable = isUnreadable;
        _hasReadFile = !isUnreadable;
        _fileHoldsEvents = !entries.empty();
        Add(_events, std::move(entries));
    });
    if (!text && !mayBeMissing) {
        _logger.Warning(fmt::format("Failed to deserialize: File not found at {}", Log::Quote(_savePath.string())));
    }
    if (droppedCount > 0) {
        _logger.Error(fmt::format("{} stored events cannot be sent and have been dropped", droppedCount));
    }
    _logger.Info(fmt::format("{} events deserialized", count));
}

std::optional<std::string> EventQueue::ReadQueueFile() const {
    try {
        return ReadFile(_savePath);
    } catch (const std::filesystem::filesystem_error& error) {
        // Too large to be read ever again: kept aside, so that the queue may have a file of its own once more.
        if (error.code() != std::errc::file_too_large) return std::nullopt;
    }
    try {
        const std::filesystem::path aside = SetAsideFile(_savePath);
        _logger.Error(
            fmt::format("The events' file is too large to be read and has been set aside as {}", aside.string()));
    } catch (const std::filesystem::filesystem_error& error) {
        _logger.Error(
            fmt::format("The events' file is too large to be read and cannot be set aside: {}", error.what()));
    }
    return std::nullopt;
}

void EventQueue::Close() {
    {
        const std::scoped_lock lock(_mutex);
        _place = Place::Nowhere;
        TakeIncoming();
        for (Entries* entries : {&_inFlight, &_events}) {
            for (Held& held : *entries) Retire(held);
            entries->clear();
        }
        _length = 0;
    }
    const std::scoped_lock file(_fileMutex);  // after a write that has begun
    std::error_code ignored;
    std::filesystem::remove(_savePath, ignored);
}

}  // namespace Farrowby
