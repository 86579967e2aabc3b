// Events as they wait to be sent, and the body that carries them to the service.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analytics/group/client/EnvironmentProperties.h"
#include "analytics/group/client/WendrixLogger.h"
#include "base/time/DateTime.h"

namespace Farrowby {

struct QueuedEvent {
    /// A JSON object, as of the event's creation.
    std::string globalParametersJson;
    std::string type;
    /// The event's own JSON object. Whatever comes before its first brace is ignored.
    std::string json;
    EnvironmentProperties keys;
    /// In ticks, UTC.
    std::int64_t timeCreated = 0;

    bool operator==(const QueuedEvent&) const = default;
};

/// Events that share their global parameters and their API key.
using Package = std::vector<QueuedEvent>;

/// Each event's type and JSON, quoted for the log. The keys are left out.
std::string Describe(const Package& package);

/// Groups the events by type. Timestamps are milliseconds since the year 1. A user id replaces the events' own.
std::string BuildBody(const Package& package, const std::optional<std::string>& userId, DateTime sendTime,
                      const WendrixLogger& logger);

}  // namespace Farrowby
