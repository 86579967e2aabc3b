/*
 * Checks reading and writing of JSON text: what survives a round trip, how the pretty layout
 * looks, which texts are refused, and the limits on depth, members and bytes. Errors come as
 * JsonError from ParseJson, while TryParseJson gives a result that tests false.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/json/Json.h"

namespace {

TEST(Json, WritesBackWhatItReads) {
    // Numbers keep their kind and digits: 9007199254740993 is 2^53 + 1, which a double can't hold,
    // and 2.0 doesn't turn into 2.
    for (const char* text : {R"({"z":1,"a":[true,null,{}],"m":[]})", R"("\"\\a\a\b\f\n\r\t\0\u0001/[")",
                             R"("\u00e9\ud83c\udca1")", "[9007199254740993,18446744073709551615,2.0,0.1,1E+20]"}) {
        EXPECT_EQ(WriteJson(ParseJson(text)), text);
    }
    // The reader takes a raw line break inside a string. The expected value needs its length, 5,
    // because it contains a zero byte.
    EXPECT_EQ(ParseJson("\"\\a\\0\n\\u00e9\""), std::string("\a\0\né", 5));
    // A byte that isn't valid UTF-8 is written as the replacement character instead of failing.
    EXPECT_EQ(WriteJson("\xFF"), R"("\ufffd")");
}

TEST(Json, PrettyLayoutIndents) {
    EXPECT_EQ(WriteJson(ParseJson(R"({"a":[1],"b":{}})"), JsonLayout::Pretty),
              "{\n    \"a\": [\n        1\n    ],\n    \"b\": {}\n}");
}

TEST(Json, RejectsMalformedAndDeepText) {
    // The text with a zero byte is built with an explicit length, or it would end at "{}" and be
    // valid. The last case nests 100,000 deep and must give an error, not exhaust the stack.
    const std::string cases[] = {"",
                                 "{",
                                 "{} x",
                                 "\"\\",
                                 "1e999",
                                 std::string("{}\0x", 4),
                                 std::string(100'000, '[') + std::string(100'000, ']')};
    for (const auto& text : cases) EXPECT_THROW(ParseJson(text), JsonError) << text.substr(0, 20);
    // Brackets inside a string don't count towards the depth.
    EXPECT_TRUE(TryParseJson('"' + std::string(1000, '[') + '"'));
}

// Builds an object with the given number of distinct members, such as {"m0":0,"m1":1} for 2.
std::string ObjectOf(std::size_t members) {
    std::string text = "{";
    for (std::size_t i = 0; i < members; ++i) text += fmt::format("{}\"m{}\":{}", i == 0 ? "" : ",", i, i);
    return text + "}";
}

TEST(Json, BoundsWhatATextMayHold) {
    const Json widest = ParseJson(ObjectOf(MaxJsonMembers));
    ASSERT_EQ(widest.size(), MaxJsonMembers);
    EXPECT_EQ(widest.items().begin().key(), "m0");
    EXPECT_EQ(widest.back(), MaxJsonMembers - 1);
    EXPECT_THROW(ParseJson(ObjectOf(MaxJsonMembers + 1)), JsonError);
    EXPECT_THROW(ParseJson(R"({"a":)" + ObjectOf(MaxJsonMembers + 1) + "}"), JsonError);
    // The member limit applies to each object separately: a full object followed by a small one in
    // the same array is accepted.
    EXPECT_EQ(ParseJson("[" + ObjectOf(MaxJsonMembers) + "," + ObjectOf(2) + "]").back().size(), 2);

    // Exactly MaxJsonBytes long, white space included, so one more space is too much.
    const std::string padded = std::string(MaxJsonBytes - 2, ' ') + "[]";
    EXPECT_TRUE(TryParseJson(padded));
    EXPECT_FALSE(TryParseJson(padded + ' '));
}

TEST(Json, ANameGivenTwiceKeepsItsPlaceAndTakesTheLastValue) {
    EXPECT_EQ(WriteJson(ParseJson(R"({"a":1,"b":{"a":2,"a":[3]},"a":4})")), R"({"a":4,"b":{"a":[3]}})");
}

}  // namespace
