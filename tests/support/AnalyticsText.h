// Analytics events as lines of text, for comparing a whole sequence at a glance.
#pragma once

#include <string>
#include <vector>

#include "base/text/Format.h"
#include "framework/bus/messages/AnalyticsEvent.h"

/// Empties the recording. Each line reads "Firebase game_end [group] mode=classic score=10"; no group, no brackets.
inline std::vector<std::string> TakeLines(std::vector<TessoraCore::Analytics::AnalyticsEvent>& events) {
    std::vector<std::string> lines;
    for (const auto& event : events) {
        std::string& line = lines.emplace_back(Format("{0} {1}", event.TargetProviders, event.EventId));
        if (!event.GroupId.empty()) line += Format(" [{0}]", event.GroupId);
        for (const auto& parameter : event.Parameters) line += Format(" {0}={1}", parameter.Id, parameter);
    }
    events.clear();
    return lines;
}
