// Events as they wait to be sent, and the body that carries them to the service.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/group/client/EnvironmentProperties.h"
#include "analytics/group/client/WendrixLogger.h"
#include "base/time/DateTime.h"

namespace Farrowby {

struct QueuedEvent {
    /// A JSON object, as of the event's creation.
    std::string globalParametersJson;
    std::string type;
    /// The event's own JSON object.
    std::string json;
    EnvironmentProperties keys;
    /// In ticks, UTC.
    std::int64_t timeCreated = 0;

    bool operator==(const QueuedEvent&) const = default;
};

/// Events that share their global parameters and their API key.
using Package = std::vector<QueuedEvent>;

/// Whether the text is one JSON object and nothing more, white space aside. A body takes the members of the event's own
/// object and of the global parameters as they stand, so one that is not would make the whole package unreadable.
bool IsOneObject(std::string_view text);

/// Each event's type and JSON, quoted for the log. The keys are left out.
std::string Describe(const Package& package);

/// Groups the events by type. Timestamps are milliseconds since the year 1. A user id replaces the events' own.
std::string BuildBody(const Package& package, const std::optional<std::string>& userId, DateTime sendTime,
                      const WendrixLogger& logger);

}  // namespace Farrowby
