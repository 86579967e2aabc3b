/*
 * Pins the text form, the range checks and the arithmetic of the two time types against literal
 * values; each test stands alone and needs no engine.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "base/time/TimeOnly.h"
#include "base/time/TimeSpan.h"

namespace {

using namespace std::chrono_literals;

TEST(TimeSpan, TextRoundTrips) {
    const std::pair<TimeSpan, std::string_view> cases[] = {
        {0s, "00:00:00"},
        {-1500ms, "-00:00:01.5000000"},
        {49h + 5s, "2.01:00:05"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
    };
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(span.ToString(), text);
        EXPECT_EQ(TimeSpan::TryParse(text), span);
    }
    EXPECT_EQ(TimeSpan(25h + 250ms).ToString("g"), "1:1:00:00.25");
    for (const char* text : {"", "1", "24:00", "1:60", "99999999.00:00"})
        EXPECT_FALSE(TimeSpan::TryParse(text)) << text;
}

TEST(TimeSpan, ThrowsInsteadOfOverflowing) {
    EXPECT_THROW(TimeSpan::FromSeconds(NAN), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromDays(1e9), std::out_of_range);
    EXPECT_THROW(TimeSpan{std::chrono::seconds::max()}, std::out_of_range);
    // The maximum ends in .4775807 seconds, so one microsecond more no longer fits.
    EXPECT_THROW(TimeSpan::MaxValue() + 1us, std::out_of_range);
    EXPECT_THROW(TimeOnly(2'000'000'000, 0, 0), std::out_of_range);
}

TEST(TimeOnly, SumsWrapAtMidnightAndDifferencesKeepTheirSign) {
    EXPECT_EQ(TimeOnly(23, 59, 59) + 1, TimeOnly(0, 0, 0));
    // One minute minus 120 seconds is -60 seconds: it sorts below midnight, yet its text carries
    // no sign.
    EXPECT_LT(TimeOnly(0, 1, 0) - 120, TimeOnly(0, 0, 0));
    EXPECT_EQ((TimeOnly(0, 1, 0) - 120).ToString(), "00:01:00");
    EXPECT_EQ(TimeOnly(25, 0, 0).TotalSeconds(), 90'000);
    // The constructor keeps 25 hours as they are; a sum wraps them, so adding 0 turns 90000
    // seconds into 90000 - 86400 = 3600.
    EXPECT_EQ(TimeOnly(25, 0, 0) + 0, TimeOnly(1, 0, 0));
    EXPECT_EQ(TimeOnly::FromDateTime(DateTime(2026, 3, 1, 13, 45, 30) + 900ms), TimeOnly(13, 45, 30));
}

}  // namespace
