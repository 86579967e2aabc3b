#include <string>
#include <vector>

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

TEST(Log, AnEntryReachesItsListenersWithoutControlCharactersAndWithinASize) {
    struct : Trackable {
        std::vector<std::string> Texts;
    } log;
    Log::OnWritten().Add(&log, [&](const LogEntry& entry) { log.Texts.push_back(entry.Text); });
    Log::Warning("two\nlines\tand \x1b[2Ja bell\a\x7f");
    Log::Error(std::string(100'000, 'x'));

    ASSERT_EQ(log.Texts.size(), 2u);
    EXPECT_EQ(log.Texts[0], R"(two
lines	and \x1b[2Ja bell\x07\x7f)");
    EXPECT_EQ(log.Texts[1], std::string(16 << 10, 'x') + "... (100000 bytes)");
}

}  // namespace
