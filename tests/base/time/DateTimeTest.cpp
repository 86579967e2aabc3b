/*
 * Checks dates and times in three areas: local time with its clock changes, conversion to and from
 * text, and arithmetic at the limits of the calendar. Tests that depend on a zone use the fixture,
 * which sets the zone of the whole process and restores it afterwards. The others avoid local
 * time, so they give the same result on any machine.
 */
#include <cstdlib>
#include <ctime>
#include <limits>

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "base/time/DateTime.h"

namespace {

using namespace std::chrono_literals;

/// Five hours behind UTC; in 2026 summer time runs from 8 March to 1 November.
class DateTimeInNewYork : public testing::Test {
protected:
    // The rule is spelled out in full, so no zone database is needed. tzset makes the C library
    // take up the changed variable.
    DateTimeInNewYork() {
        if (const char* zone = std::getenv("TZ")) _oldZone = zone;
        setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        tzset();
    }

    ~DateTimeInNewYork() override {
        // A variable that wasn't set is removed again, since an empty TZ isn't the same as none.
        _oldZone ? setenv("TZ", _oldZone->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _oldZone;
};

TEST_F(DateTimeInNewYork, TextAndBinaryFormsKeepTheReadingAndTheKind) {
    // On 1 November 01:30 occurs twice, first at -04:00 and an hour later at -05:00. The binary
    // form therefore has to record which of the two is meant, besides the kind.
    for (const char* text :
         {"2024-05-01T12:34:56.1234567Z", "2026-07-01T09:00:00.0000000-04:00", "2026-11-01T01:30:00.0000000-04:00",
          "2026-11-01T01:30:00.0000000-05:00", "0001-01-01T00:00:00.0000000", "9999-12-31T23:59:59.9999999Z"}) {
        const DateTime time = DateTime::Parse(text);
        EXPECT_EQ(time.ToString("o"), text);
        EXPECT_EQ(DateTime::FromBinary(time.ToBinary()).ToString("o"), text);
    }
    // An offset other than the zone's own is converted to local time: 02:00 at +01:00 is 01:00
    // UTC, or 20:00 the day before at -05:00.
    EXPECT_EQ(DateTime::Parse("2026-01-01T02:00:00+01:00").ToString("o"), "2025-12-31T20:00:00.0000000-05:00");
}

TEST_F(DateTimeInNewYork, LocalArithmeticFollowsTheWallClock) {
    const DateTime noon(2026, 3, 7, 12, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(noon.AddDays(1).Hour(), 12);
    // The clocks go forward in between: noon is 17:00 UTC on the 7th but 16:00 UTC on the 8th, so
    // the day lasts 23 hours.
    EXPECT_EQ(noon.AddDays(1).ToUniversalTime() - noon.ToUniversalTime(), 23h);
    // The ends of the calendar stay put, as shifting them by the offset would leave the valid
    // range.
    EXPECT_EQ(DateTime::MaxValue().ToUniversalTime(), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().ToLocalTime(), DateTime::MinValue());
}

TEST(DateTime, KnowsTheCalendar) {
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::FromUnixSeconds(1'709'210'096), DateTime(2024, 2, 29, 12, 34, 56));
    // Rounds down, not towards zero: a millisecond before the epoch belongs to second -1.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).ToUnixSeconds(), -1);
    // Thirteen months back is February 2023, which has no 31st, so the day drops to the 28th.
    EXPECT_EQ(DateTime(2024, 3, 31, 8).AddMonths(-13), DateTime(2023, 2, 28, 8));
    // Week 1 starts at the first Monday of the year, and earlier days continue the last week of
    // the year before. That is week 52 here, but 53 for 5 January 2025, because 2024 began on a
    // Monday.
    EXPECT_EQ(DateTime(2026, 1, 1).WeekOfYear(), 52);
    EXPECT_EQ(DateTime(2026, 1, 5).WeekOfYear(), 1);
    EXPECT_EQ(DateTime(2025, 1, 5).WeekOfYear(), 53);
}

TEST(DateTime, PrintsAndReadsPatterns) {
    const DateTime time(2026, 3, 1, 0, 5, 9);
    EXPECT_EQ(time.ToString(), "3/1/2026 12:05:09 AM");
    EXPECT_EQ(time.ToString("ddd d MMMM yy 'at' HH\\hmm"), "Sun 1 March 26 at 00h05");
    EXPECT_EQ(DateTime::Parse(time.ToString()), time);
    EXPECT_EQ(DateTime::Parse("3/1/2026 1:05 PM"), DateTime(2026, 3, 1, 13, 5));
    EXPECT_EQ(DateTime::TryParseExact("20260301", "yyyyMMdd"), time.Date());
    // One digit short: yyyyMMdd needs all eight.
    EXPECT_FALSE(DateTime::TryParseExact("2026031", "yyyyMMdd"));
}

TEST(DateTime, RefusesWhatIsNotADate) {
    // The last text is a valid reading, but 23 hours ahead of UTC puts its moment before the year
    // 1.
    for (const char* text : {"", "2026", "2026-02-29", "0000-01-01", "2026-01-01T24:00", "2026-01-01T10:00Zx",
                             "99999999999-01-01", "0001-01-01T00:00:00+23:00"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
    constexpr auto Huge = std::numeric_limits<std::int64_t>::max();
    EXPECT_THROW(DateTime::FromUnixSeconds(Huge), std::out_of_range);
    EXPECT_THROW(DateTime::FromBinary(Huge), std::out_of_range);
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheCalendar) {
    const DateTime first = DateTime::MinValue().WithKind(DateTimeKind::Utc);
    const DateTime last = DateTime::MaxValue().WithKind(DateTimeKind::Utc);
    const TimeSpan shortest = TimeSpan::FromTicks(std::numeric_limits<std::int64_t>::min());
    // Results outside the calendar stop at the nearer end instead of wrapping or throwing, and NaN
    // goes to the last moment. Subtracting the shortest span can't be done by adding its opposite,
    // as a 64-bit integer can't hold that; the sum still has to land at the top, even from the
    // first moment.
    const struct {
        DateTime sum;
        DateTime expected;
    } cases[] = {
        {last + TimeSpan::MaxValue(), last},
        {first - TimeSpan::MaxValue(), first},
        {last - shortest, last},  // a span with no opposite
        {first - shortest, last},
        {last.AddDays(std::numeric_limits<double>::quiet_NaN()), last},
        {last.AddMilliseconds(1), last},
        {first.AddDays(-1), first},
        {first.AddDays(1e300), last},
        {last.AddHours(-1e300), first},
        {last.AddMonths(1), last},
        {first.AddMonths(std::numeric_limits<int>::min()), first},
        {DateTime(9999, 12, 31, 0, 0, 0, DateTimeKind::Utc).AddSeconds(86'400), last},
        {DateTime(2026, 3, 1).AddDays(1.5), DateTime(2026, 3, 2, 12, 0, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.sum, c.expected) << c.sum.ToString("o");
        // Stopping at an end must not lose the kind: a Utc time stays Utc.
        EXPECT_EQ(c.sum.Kind(), c.expected.Kind());
    }
}

}  // namespace
