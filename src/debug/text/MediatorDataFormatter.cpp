/*
 * Turns the bus's message history into text. Report has Collect filter the entries and group them
 * by message name, then writes them by type or by time, and can add the types that have listeners
 * but no entries. The options are read afresh at each report. Searching and grouping use the full
 * name; NameFilters change only what is shown.
 */
#include "debug/text/MediatorDataFormatter.h"

#include <algorithm>
#include <map>

#include "base/text/Format.h"
#include "base/text/Strings.h"

namespace TessoraCore::Mediator::Debug {

std::string MediatorDataFormatter::Report(std::optional<TypeId> family) const {
    const Groups groups = Collect(family);
    // With ShowAllExistingEvents on, the notice is left out, as there may still be types to list.
    if (family && groups.empty() && !ShowAllExistingEvents) {
        return Format("No events of type {0} found.\n", family->Name());
    }
    const std::string text = ShouldGroupByType ? GroupByType(groups) : GroupByTime(groups);
    return ShowAllExistingEvents ? text + RemainingEvents(groups, family) : text;
}

MediatorDataFormatter::Groups MediatorDataFormatter::Collect(std::optional<TypeId> family) const {
    Groups groups;
    for (const auto& [type, entries] : _mediator.GetCompleteHistory()) {
        if (family && !type.Is(*family)) continue;
        for (const HistoryTracking::HistoryEntry& recorded : entries) {
            // The group key is the printed name, so types that print the same name share a group.
            const Entry entry{type.Print(recorded.Message), recorded.RecordedAt};
            if (ContainsFilter(entry.Message.Name)) groups[entry.Message.Name].push_back(entry);
        }
    }
    return groups;
}

bool MediatorDataFormatter::ContainsFilter(std::string_view name) const {
    // Without a comma the search text is used as typed, spaces included. With one, each part is
    // trimmed and all must match: "level, won" finds "LevelWon".
    if (!Contains(SearchFilter, ",")) return ContainsIgnoreCase(name, SearchFilter);
    return std::ranges::all_of(Split(SearchFilter, ','),
                               [name](const std::string& part) { return ContainsIgnoreCase(name, Trim(part)); });
}

std::string MediatorDataFormatter::GroupByType(const Groups& groups) const {
    std::string text;
    for (const auto& [name, entries] : groups) {
        text += Heading(name);
        for (const Entry& entry : entries) text += EntryLines(entry);
        text += '\n';
    }
    return text;
}

std::string MediatorDataFormatter::GroupByTime(const Groups& groups) const {
    // The map sorts by time, which puts the report in order. Entries with equal times are joined
    // in the order of the groups, each under its own heading.
    std::map<DateTime, std::string> bySecond;
    for (const auto& [name, entries] : groups) {
        for (const Entry& entry : entries) bySecond[entry.RecordedAt] += Heading(name) + EntryLines(entry) + '\n';
    }
    std::string text;
    for (const auto& [second, lines] : bySecond) text += lines;
    return text;
}

std::string MediatorDataFormatter::RemainingEvents(const Groups& groups, std::optional<TypeId> family) const {
    std::string text;
    for (const MessageType& type : _mediator.Listeners()) {
        if ((family && !type.Is(*family)) || groups.contains(type.Id.Name())) continue;
        // A plus marks a type that the bus tracks, a minus one that it does not.
        text += Format("[{0}]{1}\n", type.IsTracked() ? '+' : '-', FilterEventName(type.Id.Name()));
    }
    return text;
}

std::string MediatorDataFormatter::Heading(std::string_view name) const {
    return Format("{0}\n", FilterEventName(name));
}

// One dash leads the time of day, two lead the data, which are added only with ShouldLogEventData.
std::string MediatorDataFormatter::EntryLines(const Entry& entry) const {
    std::string lines = Format("-{0}\n", TimeOnly::FromDateTime(entry.RecordedAt));
    if (!ShouldLogEventData) return lines;
    if (entry.Message.Data) lines += Format("--{0}\n", *entry.Message.Data);
    for (const auto& [name, value] : entry.Message.Fields) lines += Format("--{0}: {1}\n", name, value);
    return lines;
}

std::string MediatorDataFormatter::FilterEventName(std::string_view name) const {
    std::string shown(name);
    // The filters run in order, each on what the one before left. With "Event", "LevelWonEvent" is
    // shown as "LevelWon".
    for (const std::string& filter : NameFilters) shown = Replace(shown, filter, "");
    return shown;
}

}  // namespace TessoraCore::Mediator::Debug
