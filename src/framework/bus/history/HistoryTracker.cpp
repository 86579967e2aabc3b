/*
 * Keeps one list of entries for each tracked message type, in the order of recording, and finds it
 * by a linear search on the type's id. No entry is dropped for its age here.
 */
#include "framework/bus/history/HistoryTracker.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "engine/time/Clock.h"

namespace TessoraCore::Mediator::HistoryTracking {

namespace {

TypeId IdOf(const TypeHistory& history) {
    return history.Type.Id;
}

// Cuts off the fraction: 12:00:05.9 becomes 12:00:05, so entries of the same second carry equal
// stamps.
DateTime NowInWholeSeconds() {
    const DateTime now = Clock::UtcNow();
    return now - TimeSpan::FromTicks(now.Ticks() % TimeSpan::TicksPerSecond);
}

}  // namespace

const HistoryEntries& HistoryTracker::EntriesOf(const MessageType& type) const {
    // Outlives the call, since the result is a reference even when nothing was recorded.
    static const HistoryEntries None;
    if (!type.IsTracked()) Log::Warning("Type {0} does not implement IHistoryTracked", type.Id.FullName());
    const auto found = std::ranges::find(History, type.Id, IdOf);
    if (found == History.end()) return None;
    return found->Entries;
}

void HistoryTracker::Record(const MessageType& type, std::any message) {
    if (!type.IsTracked()) return;
    TypeHistory* history = Find(type.Id);
    // Growing the vector may move the other histories, so a pointer from `Find` must not be kept
    // across this.
    if (!history) history = &History.emplace_back(TypeHistory{.Type = type});
    history->Entries.push_back({std::move(message), NowInWholeSeconds(), Clock::Monotonic()});
}

TypeHistory* HistoryTracker::Find(TypeId type) {
    const auto found = std::ranges::find(History, type, IdOf);
    return found == History.end() ? nullptr : &*found;
}

}  // namespace TessoraCore::Mediator::HistoryTracking
