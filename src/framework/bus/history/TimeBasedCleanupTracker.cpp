#include "framework/bus/history/TimeBasedCleanupTracker.h"

#include <utility>
#include <vector>

namespace TessoraCore::Mediator::HistoryTracking {

void TimeBasedCleanupTracker::Record(const MessageType& type, std::any message) {
    _historyTracker.Record(type, std::move(message));
    TypeHistory* history = _historyTracker.Find(type.Id);
    if (!history) return;

    const DateTime threshold = history->Entries.back().RecordedAt.AddSeconds(-_cleanupIntervalInSeconds);
    const auto isTooOld = [threshold](const HistoryEntry& entry) { return entry.RecordedAt < threshold; };
    if (std::erase_if(history->Entries, isTooOld) > 0) _hasHistoryBeenErased = true;
}

}  // namespace TessoraCore::Mediator::HistoryTracking
