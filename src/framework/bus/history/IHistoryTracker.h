// The short memory of the bus, from which a late subscriber learns what was sent before it existed.
#pragma once

#include <any>
#include <deque>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "base/time/DateTime.h"
#include "base/time/TimeOnly.h"
#include "base/time/TimeSpan.h"
#include "framework/bus/MessageType.h"

namespace TessoraCore::Mediator::HistoryTracking {

/// By age: `Descending` is oldest first.
enum class SortDirection { Ascending, Descending };

struct HistoryEntry {
    std::any Message;
    DateTime RecordedAt;  ///< UTC, in whole seconds.
    TimeSpan Uptime;      ///< On the monotonic clock, which a change of the device's time does not move.

    TimeOnly Stamp() const { return TimeOnly::FromDateTime(RecordedAt); }
};

/// A deque, so that the oldest entries leave at the cost of one each, however many are left.
using HistoryEntries = std::deque<HistoryEntry>;

struct TypeHistory {
    MessageType Type;
    HistoryEntries Entries;  ///< Oldest first, and never empty.
};

/// Reading a type that is not tracked logs a warning and finds nothing; recording one does nothing.
class IHistoryTracker {
public:
    virtual ~IHistoryTracker() = default;

    /// Empty when no `T` has been recorded.
    template <class T>
    std::vector<T> TryGetHistoryOf(SortDirection callOrder = SortDirection::Descending) const {
        const auto& entries = EntriesOf(MessageType::Of<T>());
        std::vector<T> messages;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::size_t at = callOrder == SortDirection::Descending ? i : entries.size() - 1 - i;
            messages.push_back(std::any_cast<T>(entries[at].Message));
        }
        return messages;
    }

    template <class T>
    std::optional<T> TryGetLastMessage() const {
        const auto& entries = EntriesOf(MessageType::Of<T>());
        if (entries.empty()) return std::nullopt;
        return std::any_cast<T>(entries.back().Message);
    }

    /// Nothing, for every type, once any entry has been dropped for its age.
    template <class T>
    std::optional<T> TryGetFirstMessage() const {
        if (HasHistoryBeenErased()) return std::nullopt;
        const auto& entries = EntriesOf(MessageType::Of<T>());
        if (entries.empty()) return std::nullopt;
        return std::any_cast<T>(entries.front().Message);
    }

    /// In the order in which each type was first recorded. Good until the next message is.
    virtual std::span<const TypeHistory> GetCompleteHistory() const = 0;

    template <class T>
    void RecordMessage(T message) {
        Record(MessageType::Of<T>(), std::move(message));
    }

    virtual void ClearData() = 0;

    // The untyped core of the operations above.
    virtual const HistoryEntries& EntriesOf(const MessageType& type) const = 0;
    virtual bool HasHistoryBeenErased() const = 0;
    virtual void Record(const MessageType& type, std::any message) = 0;
};

}  // namespace TessoraCore::Mediator::HistoryTracking
