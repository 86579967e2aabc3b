/*
 * Pins down the decimal type's exact arithmetic, its text and JSON forms, its rounding and limits,
 * and its layout in four words. The two-number constructor takes digits and a scale: Decimal(7, 2)
 * is 0.07.
 */
#include <gtest/gtest.h>

#include "base/Decimal.h"
#include "base/json/Serialization.h"

namespace {

TEST(Decimal, IsExactWhereADoubleIsNot) {
    EXPECT_EQ(Decimal(1, 1) + Decimal(2, 1), Decimal(3, 1));
    // The product keeps the scale of 2, hence the two zeros; equality ignores such zeros, as 0.500
    // and 0.5 below show.
    EXPECT_EQ((Decimal(7, 2) * Decimal(1'000'000)).ToString(), "70000.00");
    EXPECT_EQ((Decimal(-15, 3) + Decimal(1, 2)).ToString(), "-0.005");
    EXPECT_EQ(Decimal(500, 3), Decimal(5, 1));
    EXPECT_LT(Decimal(-2), Decimal(1, 28));
    EXPECT_EQ(Decimal(1'234'567, 6).ToDouble(), 1.234567);
}

TEST(Decimal, ReadsAJsonNumberAsItWasWritten) {
    const struct {
        std::string_view json, text;
    } cases[] = {{"0.07", "0.07"}, {"2", "2"}, {"-1.5e-7", "-0.00000015"}, {"1e20", "100000000000000000000"}};
    for (const auto& c : cases) EXPECT_EQ(DeserializeJson<Decimal>(c.json).ToString(), c.text);
    EXPECT_THROW(DeserializeJson<Decimal>("\"NaN\""), FormatError);
}

TEST(Decimal, RoundsHalfToEvenAndStopsAtItsLimits) {
    const Decimal largest = Decimal::FromWords({UINT32_MAX, UINT32_MAX, UINT32_MAX, 0});
    EXPECT_EQ(largest.ToString(), "79228162514264337593543950335");
    // Sums stop at the largest value instead of overflowing.
    EXPECT_EQ(largest + Decimal(1), largest);
    EXPECT_EQ(Decimal::FromStored(-1e300), largest * Decimal(-1));
    // The scale ends at 28, so 2.5 units of the last place become 2 and 3.5 become 4.
    EXPECT_EQ(Decimal(25, 29), Decimal(2, 28));
    EXPECT_EQ(Decimal(35, 29), Decimal(4, 28));
}

TEST(Decimal, RefusesWordsWithAStrayBitOrTooLargeAScale) {
    EXPECT_EQ(Decimal(-5, 3).ToWords(), (Decimal::Words{5, 0, 0, 0x8003'0000}));
    // In turn: a stray low bit, a scale of 29, and a stray bit above the scale.
    for (const std::uint32_t flags : {0x1U, 0x001D'0000U, 0x0100'0000U}) {
        EXPECT_THROW(Decimal::FromWords({1, 0, 0, flags}), FormatError) << flags;
    }
}

}  // namespace
