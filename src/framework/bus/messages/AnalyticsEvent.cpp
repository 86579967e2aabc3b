/*
 * Builds analytics events and renders them as text. The two shorter constructors hand their
 * arguments to the full one, and `Data` joins the id with the text of each parameter.
 */
#include "framework/bus/messages/AnalyticsEvent.h"

#include <fmt/format.h>

#include "base/text/Format.h"

namespace TessoraCore::Analytics {

std::string TsParameter::ToString() const {
    if (StringValue) return *StringValue;
    // A parameter made from an absent text ends up in the last branch, with `DoubleValue` empty as
    // well.
    return LongValue ? ToText(*LongValue) : ToText(DoubleValue);
}

AnalyticsEvent::AnalyticsEvent(std::string eventId, Targets targetProviders, std::vector<TsParameter> parameters,
                               bool isSampled, std::string groupId)
    : EventId(std::move(eventId)),
      IsSampled(isSampled),
      TargetProviders(targetProviders),
      Parameters(std::move(parameters)),
      GroupId(std::move(groupId)) {}

// Sampling stays off and the group empty, by the full constructor's defaults.
AnalyticsEvent::AnalyticsEvent(std::string eventId, std::vector<TsParameter> parameters, Targets targetProviders)
    : AnalyticsEvent(std::move(eventId), targetProviders, std::move(parameters)) {}

// The one form without a choice of targets: it goes to Firebase alone.
AnalyticsEvent::AnalyticsEvent(std::string eventId, bool isSampled, std::string groupId,
                               std::vector<TsParameter> parameters)
    : AnalyticsEvent(std::move(eventId), Targets::Firebase, std::move(parameters), isSampled, std::move(groupId)) {}

std::string AnalyticsEvent::Data() const {
    std::string data = fmt::format("EventId: {}, Parameters: ", EventId);
    // Each pair brings its own separator, the last one too: `game_end` with mode `classic` gives
    // "EventId: game_end, Parameters: mode: classic, ".
    for (const TsParameter& parameter : Parameters) data += fmt::format("{}: {}, ", parameter.Id, parameter.ToString());
    return data;
}

}  // namespace TessoraCore::Analytics
