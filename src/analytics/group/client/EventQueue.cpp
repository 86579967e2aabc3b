#include "analytics/group/client/EventQueue.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "analytics/group/client/QueueFile.h"
#include "base/Files.h"

namespace Farrowby {

EventQueue::EventQueue(std::filesystem::path savePath, const WendrixLogger& logger)
    : _savePath(std::move(savePath)), _logger(logger) {}

template <class Edit>
std::size_t EventQueue::Change(Edit edit) {
    std::unique_lock lock(_mutex);
    if (_place == Place::Nowhere) return 0;
    edit();
    if (_place != Place::File) return _events.size();
    try {
        WriteFile(_savePath, QueueFile::Serialize(_events));
        _hasWriteFailed = false;
        return _events.size();
    } catch (const std::filesystem::filesystem_error& error) {
        _hasWriteFailed = true;
        lock.unlock();  // a listener of the log may queue an event
        _logger.Error(fmt::format("Failed to serialize events: {}", error.what()));
        return 0;
    }
}

void EventQueue::Append(QueuedEvent event) {
    Change([&] { _events.push_back(std::move(event)); });
}

void EventQueue::PutBack(const Package& package) {
    Change([&] { _events.insert(_events.begin(), package.begin(), package.end()); });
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
    return package;
}

void EventQueue::Store() {
    _logger.Info(fmt::format("Serializing events to {}", _savePath.string()));
    const std::size_t count = Change([this] { _place = Place::File; });
    _logger.Info(fmt::format("{} events serialized", count));
}

void EventQueue::Restore(const EnvironmentProperties& keys, bool mayBeMissing) {
    _logger.Info(fmt::format("Deserializing events from {}", _savePath.string()));
    bool isMissing = false;
    const std::size_t count = Change([&] {
        const bool wasInFile = std::exchange(_place, Place::Memory) == Place::File;
        if (wasInFile && _hasWriteFailed) return;  // the copy is newer than the file
        if (wasInFile) _events.clear();
        const auto text = TryReadFile(_savePath);
        isMissing = !text;
        if (text) std::ranges::move(QueueFile::Deserialize(*text, keys), std::back_inserter(_events));
    });
    if (isMissing && !mayBeMissing) {
        _logger.Warning(fmt::format("Failed to deserialize: File not found at {}", _savePath.string()));
    }
    _logger.Info(fmt::format("{} events deserialized", count));
}

void EventQueue::Close() {
    const std::scoped_lock lock(_mutex);
    _place = Place::Nowhere;
    _events.clear();
}

}  // namespace Farrowby
