// What is remembered about asking the player to rate the app.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Counts.h"
#include "base/Describe.h"

namespace Tessora::Modules::AppRating {

/// The dates are local times in `DateTime`'s binary form, and 0 until they happen.
struct StoredData {
    int LaunchCount = 0;
    int EventCount = 0;  ///< The rating checks so far.
    bool RateClicked = false;
    bool DontShow = false;
    std::int64_t DateReminderPressed = 0;
    std::int64_t DateFirstLaunched = 0;
    std::optional<std::string> AppVersion;

    static bool Accepts(const FieldNote& /*note*/, std::same_as<int> auto count) { return IsSoundCount(count); }
};
BOOST_DESCRIBE_STRUCT(StoredData, (),
                      (LaunchCount, EventCount, RateClicked, DontShow, DateReminderPressed, DateFirstLaunched,
                       AppVersion))

}  // namespace Tessora::Modules::AppRating
