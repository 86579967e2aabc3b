// Writes what the bus remembers as plain text, for the developer pages: the messages carry text from outside.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/OrderedMap.h"
#include "framework/bus/IMediator.h"

namespace TessoraCore::Mediator::Debug {

class MediatorDataFormatter {
public:
    explicit MediatorDataFormatter(const IMediator& mediator, std::vector<std::string> nameFilters = {})
        : NameFilters(std::move(nameFilters)), _mediator(mediator) {}

    /// Both replace what `text` holds.
    void AppendAllMediatorData(std::string& text) const { text = Report(std::nullopt); }
    /// Only the messages of that type, or of the family that it marks.
    template <class T>
    void AppendData(std::string& text) const {
        text = Report(TypeId::Of<T>());
    }

    bool ShouldGroupByType = false;
    bool ShouldLogEventData = false;
    /// Also lists the types that have a listener but are not in the record.
    bool ShowAllExistingEvents = false;
    /// Parts separated by commas, all of which a name must contain, in any case.
    std::string SearchFilter;
    /// Taken out of every name that is shown.
    std::vector<std::string> NameFilters;

private:
    struct Entry {
        MessageText Message;
        DateTime RecordedAt;
    };
    using Groups = OrderedMap<std::string, std::vector<Entry>>;

    std::string Report(std::optional<TypeId> family) const;
    Groups Collect(std::optional<TypeId> family) const;
    bool ContainsFilter(std::string_view name) const;

    std::string GroupByType(const Groups& groups) const;
    std::string GroupByTime(const Groups& groups) const;
    std::string RemainingEvents(const Groups& groups, std::optional<TypeId> family) const;
    std::string Heading(std::string_view name) const;
    std::string EntryLines(const Entry& entry) const;
    std::string FilterEventName(std::string_view name) const;

    const IMediator& _mediator;
};

}  // namespace TessoraCore::Mediator::Debug
