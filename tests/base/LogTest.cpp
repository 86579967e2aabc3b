/*
 * Checks that text handed to the log can't break out of its line or grow without bound. One test
 * covers the quoting helper alone. The other sends each message through a warning and compares
 * what two outputs receive: a subscriber that collects entry texts, and captured standard error.
 * Both must carry the same escaped, shortened text.
 */
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Global.h"
#include "base/Log.h"
#include "base/ScopeExit.h"

namespace {

TEST(Log, QuotesOutsideValuesSoThatTheyStayOnTheirLine) {
    // The limit is 200 bytes of the value. With 201, the closing quote comes after the 200th, and
    // the original size follows outside the quotes.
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

TEST(Log, EachEntryIsOneLineForEverySinkWhateverItCarriesAndWithinASize) {
    const struct {
        std::string text;
        std::string written;
    } cases[] = {
        {"plain, with \"quotes\" and \u00e9", "plain, with \"quotes\" and \u00e9"},
        {"Cannot read \"x\nWarning forged\"", R"(Cannot read "x\nWarning forged")"},  // a stored text in a message
        {"back\rover\ttab", R"(back\rover\ttab)"},
        {"\x1b[2Ja bell\a\x7f", R"(\x1b[2Ja bell\x07\x7f)"},
        {"c1 \u009b31m and \u0085", R"(c1 \u{9b}31m and \u{85})"},
        {std::string(100'000, 'x'), std::string(16 << 10, 'x') + "... (100000 bytes)"},
    };
    // The terminal prints only when asked to, from its first use.
    setenv("EUCHRE_LOG", "info", 1);
    // Drops state left by earlier tests, so that the variable set above is seen as if at first
    // use.
    GlobalSlots::Clear();
    // Runs on every way out, including the early return of a failed ASSERT, so later tests don't
    // inherit terminal output.
    const ScopeExit quiet([] {
        unsetenv("EUCHRE_LOG");
        GlobalSlots::Clear();
    });
    struct : Trackable {
        std::vector<std::string> Texts;
    } log;
    Log::OnWritten().Add(&log, [&](const LogEntry& entry) { log.Texts.push_back(entry.Text); });
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        Log::Warning(c.text);
        const std::string terminal = testing::internal::GetCapturedStderr();
        ASSERT_FALSE(log.Texts.empty());
        EXPECT_EQ(log.Texts.back(), c.written);
        // The terminal line has a prefix before the text, so only its end is compared.
        EXPECT_TRUE(terminal.ends_with(" " + c.written + "\n")) << terminal;
        EXPECT_EQ(std::ranges::count(terminal, '\n'), 1) << terminal;
    }
    EXPECT_EQ(log.Texts.size(), std::size(cases));
}

}  // namespace
