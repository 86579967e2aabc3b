// A history that forgets a type's old messages when a newer one of that type is recorded.
#pragma once

#include <set>

#include "framework/bus/history/HistoryTracker.h"

namespace TessoraCore::Mediator::HistoryTracking {

class TimeBasedCleanupTracker final : public IHistoryTracker {
public:
    explicit TimeBasedCleanupTracker(int cleanupIntervalInSeconds)
        : _cleanupIntervalInSeconds(cleanupIntervalInSeconds) {}

    int CleanupIntervalInSeconds() const { return _cleanupIntervalInSeconds; }

    std::span<const TypeHistory> GetCompleteHistory() const override { return _historyTracker.GetCompleteHistory(); }
    void ClearData() override;
    const HistoryEntries& EntriesOf(const MessageType& type) const override { return _historyTracker.EntriesOf(type); }
    bool HasHistoryBeenErased() const override { return _hasHistoryBeenErased; }
    void Record(const MessageType& type, std::any message) override;

private:
    bool _hasHistoryBeenErased = false;
    int _cleanupIntervalInSeconds;
    HistoryTracker _historyTracker;
    /// The types whose entries are not in the order of their stamps, since the clock was set back.
    std::set<TypeId> _outOfOrder;
};

}  // namespace TessoraCore::Mediator::HistoryTracking
