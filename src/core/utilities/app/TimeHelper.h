// Dates as whole seconds since the start of 1970.
#pragma once

#include <cstdint>

#include "base/time/DateTime.h"

namespace Tessora {

class TimeHelper {
public:
    /// A UTC time. Throws std::out_of_range beyond the calendar.
    static DateTime ToDateTime(std::int64_t timestamp) { return DateTime::FromUnixSeconds(timestamp); }

    /// Truncated toward zero. A date that is not marked as UTC counts as local.
    static std::int64_t ToUnixTime(DateTime date) {
        return (date.ToUniversalTime() - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
    }
};

}  // namespace Tessora
