/*
 * Checks how values become text, both through numbered placeholders and through ToText with a
 * format. The same format codes serve both: what follows the colon in {0:D2} is the format ToText
 * takes on its own. Bad placeholders give a FormatError.
 */
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "base/text/Format.h"
#include "base/time/DateTime.h"

namespace {

TEST(Format, FillsPlaceholdersWithEveryKindOfValue) {
    EXPECT_EQ(Format("{1} {0} {1}", "a", std::string("b")), "b a b");
    // An empty optional prints nothing, while a filled one is formatted as its value.
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}", true, DayOfWeek::Friday, std::optional<int>(), 'x'), "True|Friday||x");
    EXPECT_EQ(Format("{0:D2} {1:dd.MM.yyyy HH:mm}", std::optional(7), DateTime(2026, 3, 1)), "07 01.03.2026 00:00");
    // Doubled braces stand for single ones, so {{0,{0}}} with 5 becomes {0,5}.
    EXPECT_EQ(Format("^.{{0,{0}}}$", 5), "^.{0,5}$");
    // Width counts characters, not bytes: é takes two bytes but still gets two spaces. A negative
    // width aligns left.
    EXPECT_EQ(Format("[{0,3}][{0,-3}]", "é"), "[  é][é  ]");
    // Inserted text isn't searched for placeholders again.
    EXPECT_EQ(Format("{0}", "{1}"), "{1}");
    EXPECT_EQ(FormatList("{1}{0}", std::vector<std::string>{"a", "b"}), "ba");
    EXPECT_EQ(Join(", ", std::vector{1.5f, 2.0f}), "1.5, 2");
    EXPECT_EQ(fmt::format("{:>7} {}", DayOfWeek::Friday, TimeSpan(1, 2, 3)), " Friday 01:02:03");
}

TEST(Format, RejectsBadPlaceholders) {
    for (const char* format : {"{1}", "{", "}", "{}", "{0", "{x}", "{-1}", "{0,}", "{0,2000000000}", "{0:Q}"}) {
        EXPECT_THROW(Format(format, 1), FormatError) << format;
    }
}

TEST(ToText, PrintsFractions) {
    // Rounding goes by the decimal digits as printed, with halves away from zero: 2.675 gives 2.68
    // although its binary value is slightly lower. A result that rounds to zero loses its minus
    // sign, as -0.004 does with F2.
    const struct {
        double value;
        std::string_view format, text;
    } cases[] = {
        {0, "", "0"},           {100, "", "100"},      {-0.25, "", "-0.25"},
        {0.0001, "", "0.0001"}, {1e-5, "", "1E-05"},   {1.5e15, "", "1.5E+15"},
        {2.675, "F2", "2.68"},  {0.5, "F0", "1"},      {9.9996, "F3", "10.000"},
        {-0.004, "F2", "0.00"}, {0.005, "F2", "0.01"}, {1234567.5, "N0", "1,234,568"},
        {0.1, "#.##", ".1"},    {0, "#", ""},          {0.1, "0.00", "0.10"},
        {7.6, "00", "08"},      {1e-9, "0.0#", "0.0"}, {-std::numeric_limits<double>::infinity(), "F1", "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToText(c.value, c.format), c.text) << c.value << ' ' << c.format;
    // A float prints its own shortest digits; widened to double first, it would show
    // 0.10000000149011612.
    EXPECT_EQ(ToText(0.1f), "0.1");
}

TEST(ToText, PrintsIntegersExactly) {
    // The smallest 64-bit integer has no positive counterpart and more digits than a double can
    // hold, so neither negating nor converting it would do.
    EXPECT_EQ(ToText(std::numeric_limits<std::int64_t>::min(), "N0"), "-9,223,372,036,854,775,808");
    // The 2 in D2 counts digits without the sign, hence -05.
    EXPECT_EQ(Format("{0:D2} {1:D2} {2:X4} {2:x} {1:F1}", -5, 0, 255), "-05 00 00FF ff 0.0");
}

}  // namespace
