#include "analytics/group/client/EventQueue.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "analytics/group/client/QueueFile.h"
#include "base/Files.h"
#include "base/Log.h"

namespace Farrowby {

EventQueue::EventQueue(std::filesystem::path savePath, const WendrixLogger& logger)
    : _savePath(std::move(savePath)), _logger(logger) {}

template <class Edit>
std::size_t EventQueue::Change(Edit edit, bool eventsLeave) {
    std::unique_lock lock(_mutex);
    if (_place == Place::Nowhere) return 0;
    edit();
    std::vector<QueuedEvent> all = _inFlight;
    all.insert(all.end(), _events.begin(), _events.end());
    // Before the file has been read, writing it would lose what it holds; one that cannot be read is never written.
    if (_isFileUnreadable || (_place != Place::File && !_hasReadFile && !(eventsLeave && _fileHoldsEvents))) {
        return all.size();
    }
    try {
        WriteFile(_savePath, QueueFile::Serialize(all));
        _fileHoldsEvents = !all.empty();
        _isWriteFailing = false;
        return all.size();
    } catch (const std::filesystem::filesystem_error& error) {
        if (std::exchange(_isWriteFailing, true)) return 0;
        lock.unlock();  // a listener of the log may queue an event
        _logger.Error(fmt::format("Failed to serialize events: {}", Log::Quote(error.what())));
        return 0;
    }
}

void EventQueue::Land(const Package& package) {
    for (const QueuedEvent& event : package) {
        if (const auto found = std::ranges::find(_inFlight, event); found != _inFlight.end()) _inFlight.erase(found);
    }
}

void EventQueue::Append(QueuedEvent event) {
    Change([&] { _events.push_back(std::move(event)); });
}

Package EventQueue::Extract(std::size_t limit) {
    const std::scoped_lock lock(_mutex);
    if (_place != Place::Memory) return {};
    const auto differsFromFirst = [this](const QueuedEvent& event) {
        return event.globalParametersJson != _events.front().globalParametersJson ||
               event.keys.ApiKey != _events.front().keys.ApiKey;
    };
    const auto end = std::find_if(_events.begin(), _events.begin() + std::min(limit, _events.size()), differsFromFirst);
    Package package(std::make_move_iterator(_events.begin()), std::make_move_iterator(end));
    _events.erase(_events.begin(), end);
    _inFlight.insert(_inFlight.end(), package.begin(), package.end());
    return package;
}

void EventQueue::Launch(const Package& package) {
    Change([&] { _inFlight.insert(_inFlight.end(), package.begin(), package.end()); });
}

void EventQueue::Settle(const Package& package) {
    Change([&] { Land(package); }, /*eventsLeave=*/true);
}

void EventQueue::PutBack(const Package& package) {
    Change([&] {
        Land(package);
        _events.insert(_events.begin(), package.begin(), package.end());
    });
}

void EventQueue::Store() {
    _logger.Info(fmt::format("Serializing events to {}", Log::Quote(_savePath.string())));
    const std::size_t count = Change([this] { _place = Place::File; });
    _logger.Info(fmt::format("{} events serialized", count));
}

void EventQueue::Restore(const EnvironmentProperties& keys, bool mayBeMissing) {
    _logger.Info(fmt::format("Deserializing events from {}", Log::Quote(_savePath.string())));
    bool isMissing = false;
    std::size_t droppedCount = 0;
    const std::size_t count = Change([&] {
        // The events that were in the file are still here, and newer than the file if a write failed.
        if (std::exchange(_place, Place::Memory) == Place::File) return;
        const auto text = ReadQueueFile();
        isMissing = !text;
        // A file that is there but cannot be read is left as it is, and the queue stays out of it.
        std::error_code ignored;
        _isFileUnreadable = !text && std::filesystem::exists(std::filesystem::symlink_status(_savePath, ignored));
        _hasReadFile = !_isFileUnreadable;
        if (!text) return;
        QueueFile::Contents stored = QueueFile::Deserialize(*text, keys);
        droppedCount = stored.droppedCount;
        _fileHoldsEvents = !stored.events.empty();
        std::ranges::move(stored.events, std::back_inserter(_events));
    });
    if (droppedCount > 0)
        _logger.Error(fmt::format("{} stored events cannot be sent and have been dropped", droppedCount));
    if (isMissing && !mayBeMissing) {
        _logger.Warning(fmt::format("Failed to deserialize: File not found at {}", Log::Quote(_savePath.string())));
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
    const std::scoped_lock lock(_mutex);
    _place = Place::Nowhere;
    _inFlight.clear();
    _events.clear();
    std::error_code ignored;
    std::filesystem::remove(_savePath, ignored);
}

}  // namespace Farrowby
