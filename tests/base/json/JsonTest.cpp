#include <gtest/gtest.h>

#include "base/json/Json.h"

namespace {

TEST(Json, WritesBackWhatItReads) {
    for (const char* text : {R"({"z":1,"a":[true,null,{}],"m":[]})", R"("\"\\a\a\b\f\n\r\t\0\u0001/[")",
                             R"("\u00e9\ud83c\udca1")", "[9007199254740993,18446744073709551615,2.0,0.1,1E+20]"}) {
        EXPECT_EQ(WriteJson(ParseJson(text)), text);
    }
    EXPECT_EQ(ParseJson("\"\\a\\0\n\\u00e9\""), std::string("\a\0\né", 5));
    EXPECT_EQ(WriteJson("\xFF"), R"("\ufffd")");
}

TEST(Json, PrettyLayoutIndents) {
    EXPECT_EQ(WriteJson(ParseJson(R"({"a":[1],"b":{}})"), JsonLayout::Pretty),
              "{\n    \"a\": [\n        1\n    ],\n    \"b\": {}\n}");
}

TEST(Json, RejectsMalformedAndDeepText) {
    const std::string cases[] = {"",
                                 "{",
                                 "{} x",
                                 "\"\\",
                                 "1e999",
                                 std::string("{}\0x", 4),
                                 std::string(100'000, '[') + std::string(100'000, ']')};
    for (const auto& text : cases) EXPECT_THROW(ParseJson(text), JsonError) << text.substr(0, 20);
    EXPECT_TRUE(TryParseJson('"' + std::string(1000, '[') + '"'));
}

}  // namespace
