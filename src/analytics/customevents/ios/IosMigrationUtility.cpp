/*
 * Turns the older app's two date forms into `DateTime` values, and supplies sample preferences in
 * the same kinds that the migrator reads.
 */
#include "analytics/customevents/ios/IosMigrationUtility.h"

#include <cstdint>

#include "analytics/customevents/ios/CustomEventsIosMigrator.h"
#include "base/Maths.h"

std::optional<DateTime> IosMigrationUtility::ParseFromYyyyMmDd(std::string_view text) {
    const auto date = DateTime::TryParseExact(text, "yyyyMMdd");
    // The text names no time zone, so the day is marked as UTC.
    return date ? std::optional(date->WithKind(DateTimeKind::Utc)) : std::nullopt;
}

std::optional<DateTime> IosMigrationUtility::ParseFrom1970(double seconds) {
    const auto secondsTo = [](DateTime limit) { return (limit - DateTime::UnixEpoch()).TotalSeconds(); };
    // The test is a negated range so that NaN, which fails every comparison, is refused too.
    if (!(seconds >= secondsTo(DateTime::MinValue()) && seconds < secondsTo(DateTime::MaxValue()))) return std::nullopt;
    // The fraction is dropped: 1567339200.75 becomes 1567339200, noon UTC on 1 September 2019.
    return DateTime::FromUnixSeconds(TruncateToInt<std::int64_t>(seconds));
}

IosMigrationUtility::Preferences IosMigrationUtility::GetData() {
    using Keys = CustomEventsIosMigrator;
    return {
        {Keys::NUM_OPENS_KEY, 24},
        {Keys::NUM_DAYS_PLAYED_KEY, 10},
        {Keys::MINUTES_PLAYED_KEY, 30},
        {Keys::NUM_GAMES_STARTED_KEY, 12},
        {Keys::NUM_GAMES_ENDED_KEY, 9},
        {Keys::INSTALATION_DATE_KEY, 1567339200.75},
        {Keys::LAST_DAY_OPENED_KEY, std::string("20190918")},
        {Keys::DISPATCHED_CUSTOM_EVENTS, std::vector<std::string>{"first_game", "third_day"}},
    };
}
