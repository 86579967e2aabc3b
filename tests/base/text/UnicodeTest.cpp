/*
 * Checks conversion between UTF-8 and code points, and cutting by UTF-16 length.
 */
#include <gtest/gtest.h>

#include "base/text/Unicode.h"

namespace {

TEST(Unicode, EveryLengthOfSequenceRoundTrips) {
    EXPECT_EQ(DecodeUtf8("aé♠🂡"), U"aé♠🂡");
    EXPECT_EQ(EncodeUtf8(U"aé♠🂡"), "aé♠🂡");
}

TEST(Unicode, InvalidBytesBecomeReplacementCharacters) {
    for (const std::string_view bytes : {"\x80", "\xE2\x99", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        // One replacement for each bad byte, not for each sequence: the cut-off \xE2\x99 gives
        // two. The added "z" shows that decoding resumes right after them.
        const std::u32string replaced(bytes.size(), ReplacementCharacter);
        EXPECT_EQ(DecodeUtf8(bytes), replaced);
        EXPECT_EQ(DecodeUtf8(std::string(bytes) + "z"), replaced + U"z");
    }
}

TEST(Unicode, CutsCountUtf16UnitsAndSplitNoCharacter) {
    EXPECT_EQ(Utf16Length("é🂡z"), 4u);
    // The card needs two UTF-16 units. With é using one, a limit of 2 would split it, so it is
    // left out whole.
    EXPECT_EQ(TruncateUtf16("é🂡z", 2), "é");
    EXPECT_EQ(TruncateUtf16("é🂡z", 3), "é🂡");
    EXPECT_EQ(TruncateUtf16("é🂡z", 9), "é🂡z");
}

}  // namespace
