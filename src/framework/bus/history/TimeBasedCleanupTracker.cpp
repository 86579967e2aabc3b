#include "framework/bus/history/TimeBasedCleanupTracker.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace TessoraCore::Mediator::HistoryTracking {

void TimeBasedCleanupTracker::ClearData() {
    _historyTracker.ClearData();
    _outOfOrder.clear();
}

void TimeBasedCleanupTracker::Record(const MessageType& type, std::any message) {
    _historyTracker.Record(type, std::move(message));
    TypeHistory* history = _historyTracker.Find(type.Id);
    if (!history) return;
    HistoryEntries& entries = history->Entries;

    // By the device's time, which the user may set forward, and by the monotonic clock, for when it is set back.
    const DateTime threshold = entries.back().RecordedAt.AddSeconds(-_cleanupIntervalInSeconds);
    const TimeSpan uptime = entries.back().Uptime;
    const auto isTooOld = [this, threshold, uptime](const HistoryEntry& entry) {
        const auto wholeSecondsOld = static_cast<std::int64_t>((uptime - entry.Uptime).TotalSeconds());
        return entry.RecordedAt < threshold || wholeSecondsOld > _cleanupIntervalInSeconds;
    };
    // A clock set back stamps an entry earlier than the one before it, and then an old entry may lie behind a younger
    // one until the stamps are in order again.
    if (entries.size() > 1 && entries.back().RecordedAt < entries[entries.size() - 2].RecordedAt) {
        _outOfOrder.insert(type.Id);
    }
    const std::size_t length = entries.size();
    if (_outOfOrder.contains(type.Id)) {
        std::erase_if(entries, isTooOld);
        if (std::ranges::is_sorted(entries, {}, &HistoryEntry::RecordedAt)) _outOfOrder.erase(type.Id);
    } else {
        // In the order of recording by both clocks, the old ones are at the front: the cost does not grow with the
        // length of the history.
        while (isTooOld(entries.front())) entries.pop_front();
    }
    // The newest entry is never too old, and stays.
    if (entries.size() < length) _hasHistoryBeenErased = true;
}

}  // namespace TessoraCore::Mediator::HistoryTracking
