#include <gtest/gtest.h>

#include "base/Log.h"

namespace {

TEST(Log, QuotesOutsideValuesSoThatTheyStayOnTheirLine) {
    const struct {
        std::string value;
        std::string quoted;
    } cases[] = {
        {"plain", R"("plain")"},
        {"two\nlines\r\x1b[31m", R"("two\nlines\r\x1b[31m")"},
        {std::string(201, 'x'), '"' + std::string(200, 'x') + "\"... (201 bytes)"},
    };
    for (const auto& c : cases) EXPECT_EQ(Log::Quote(c.value), c.quoted);
}

}  // namespace
