// The record of tracked messages.
#pragma once

#include <vector>

#include "framework/bus/history/IHistoryTracker.h"

namespace TessoraCore::Mediator::HistoryTracking {

class HistoryTracker final : public IHistoryTracker {
public:
    std::span<const TypeHistory> GetCompleteHistory() const override { return History; }
    void ClearData() override { History.clear(); }
    const HistoryEntries& EntriesOf(const MessageType& type) const override;
    bool HasHistoryBeenErased() const override { return false; }
    void Record(const MessageType& type, std::any message) override;

    /// Null for a type that has never been recorded.
    TypeHistory* Find(TypeId type);

    std::vector<TypeHistory> History;
};

}  // namespace TessoraCore::Mediator::HistoryTracking
