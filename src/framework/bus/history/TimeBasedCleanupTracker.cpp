#include "framework/bus/history/TimeBasedCleanupTracker.h"

#include <cstdint>
#include <utility>

namespace TessoraCore::Mediator::HistoryTracking {

void TimeBasedCleanupTracker::Record(const MessageType& type, std::any message) {
    _historyTracker.Record(type, std::move(message));
    TypeHistory* history = _historyTracker.Find(type.Id);
    if (!history) return;

    // By the device's time, which the user may set forward, and by the monotonic clock, for when it is set back.
    const DateTime threshold = history->Entries.back().RecordedAt.AddSeconds(-_cleanupIntervalInSeconds);
    const TimeSpan uptime = history->Entries.back().Uptime;
    const auto isTooOld = [this, threshold, uptime](const HistoryEntry& entry) {
        const auto wholeSecondsOld = static_cast<std::int64_t>((uptime - entry.Uptime).TotalSeconds());
        return entry.RecordedAt < threshold || wholeSecondsOld > _cleanupIntervalInSeconds;
    };
    // The entries are in the order of recording, so the old ones are at the front: the cost does not grow with the
    // length of the history. The newest entry is never too old, and stays.
    while (isTooOld(history->Entries.front())) {
        history->Entries.pop_front();
        _hasHistoryBeenErased = true;
    }
}

}  // namespace TessoraCore::Mediator::HistoryTracking
