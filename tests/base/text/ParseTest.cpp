/*
 * Checks which texts count as numbers or booleans: the Try functions give an empty result for a
 * bad text, and ParseInt throws.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "base/text/Parse.h"

namespace {

TEST(Parse, AcceptsSignsAndSurroundingWhiteSpace) {
    EXPECT_EQ(TryParseInt(" +12\n"), 12);
    EXPECT_EQ(TryParseLong("-9007199254740993"), -9007199254740993);
    EXPECT_EQ(TryParseFloat(" -.5e1 "), -5.0f);
    EXPECT_EQ(TryParseBool(" TRUE"), true);
}

TEST(Parse, RejectsAnythingElse) {
    // The last text is one more than the largest int.
    for (const char* text : {"", "+", "+-1", "1 2", "1.0", "0x1", "2147483648"})
        EXPECT_FALSE(TryParseInt(text)) << text;
    // 1e39 is well formed but exceeds the largest float, about 3.4e38, and is refused rather than
    // read as infinity.
    for (const char* text : {"", ".", "1,5", "1e", "1e39", "inf", "1f"}) EXPECT_FALSE(TryParseFloat(text)) << text;
    EXPECT_FALSE(TryParseBool("1"));
    EXPECT_THROW(ParseInt("one"), FormatError);
}

}  // namespace
