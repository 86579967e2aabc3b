/*
 * Compares Base64, digests, a checksum and URL escaping with known results, including padding and
 * bytes that aren't text.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "base/text/Encoding.h"

namespace {

TEST(Encoding, Base64RoundTripsWithEveryPadding) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\xFF\0", 2), "/wA="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        // A trailing line break is ignored when decoding.
        EXPECT_EQ(FromBase64(text + "\n"), bytes);
    }
    // In turn: missing padding, too much padding, data after the padding and a character outside
    // the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9*"}) EXPECT_THROW(FromBase64(text), FormatError) << text;
}

TEST(Encoding, DigestsMatchThePublishedVectors) {
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(HmacSha1("Jefe", "what do ya want for nothing?")), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(ToHex(HmacSha1({}, {})), "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d");
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926);
}

TEST(Encoding, EscapesWhatAnAddressWouldInterpret) {
    // A space becomes "+", so a real plus must become %2B to stay distinct. Other characters are
    // escaped by UTF-8 byte, which gives é two escapes.
    EXPECT_EQ(EscapeUrl("a b+é&x=1-_."), "a+b%2B%C3%A9%26x%3D1-_.");
}

}  // namespace
