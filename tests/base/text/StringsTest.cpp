/*
 * Checks the string helpers on UTF-8 text, with attention to empty parts, empty search texts and
 * letters outside ASCII.
 */
#include <gmock/gmock.h>

#include "base/text/Strings.h"

namespace {

using testing::ElementsAre;

TEST(Strings, TrimsSplitsAndReplaces) {
    EXPECT_EQ(Trim("\u00A0\t a é\u3000\n"), "a é");
    EXPECT_EQ(Trim("//", "/"), "");
    EXPECT_THAT(Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Split("a::b::", "::", EmptyParts::Skip), ElementsAre("a", "b"));
    // The search continues after the inserted text; otherwise replacing "a" with "aa" would never
    // end. An empty search text changes nothing.
    EXPECT_EQ(Replace("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_EQ(PopSymbols("a  b   cc", ' '), "a b cc");
    EXPECT_EQ(StripNamespace("A.B.C") + StripNamespace("D"), "CD");
}

TEST(Strings, CaseFollowsUnicode) {
    EXPECT_EQ(ToUpper("café привет"), "CAFÉ ПРИВЕТ");
    EXPECT_EQ(ToLower("ÀΩI"), "àωi");
    EXPECT_TRUE(EqualsIgnoreCase("École", "éCOLE"));
    // The ignored difference is case alone: the extra letter still counts.
    EXPECT_FALSE(EqualsIgnoreCase("Écoles", "école"));
    EXPECT_TRUE(StartsWithIgnoreCase("École", "éc"));
    EXPECT_TRUE(EndsWithIgnoreCase("café", "FÉ"));
    EXPECT_LT(CompareIgnoreCase("a", "B"), 0);
    EXPECT_EQ(ReplaceIgnoreCase("Été, éTÉ!", "été", "x"), "x, x!");
}

}  // namespace
