/*
 * Runs the built game and driver as child processes and checks their exit codes, output, errors
 * and the files they leave. Each test has its own empty data home and no display, so a program
 * that starts by mistake cannot touch the user's data.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/json/Json.h"
#include "base/text/Strings.h"
#include "desktop/device/DataFolder.h"
#include "support/ChildProcess.h"

using testing::HasSubstr;
using testing::StartsWith;
namespace fs = std::filesystem;

namespace {

class CommandLine : public testing::Test {
protected:
    CommandLine() {
        // The children inherit this environment. `Home` is already there although it is declared
        // further down, since members are made before the constructor's body runs.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "EUCHRE_LOG"}) unsetenv(variable);
        setenv("XDG_DATA_HOME", Home.Path().c_str(), 1);
    }

    // The programs lie beside the test's own executable, which Linux names through this link, so
    // the working directory does not matter.
    static fs::path Built(std::string_view program) { return fs::canonical("/proc/self/exe").parent_path() / program; }

    void ExpectRefusal(const std::vector<std::string>& command, const std::string& complaint) const {
        SCOPED_TRACE(complaint);
        ChildProcess program(command);
        EXPECT_THAT(program.Wait(), testing::AnyOf(1, 2));
        EXPECT_THAT(program.Errors(), HasSubstr(complaint));
        // One line break means one line of complaint, and control characters from the arguments
        // must not reach the terminal raw.
        EXPECT_EQ(std::ranges::count(program.Errors(), '\n'), 1);
        EXPECT_FALSE(std::ranges::any_of(program.Errors(), [](char c) { return c == '\r' || c == '\x1b'; }));
        EXPECT_EQ(program.Output(), "");
        EXPECT_TRUE(fs::is_empty(Home.Path()));
    }

    TemporaryFolder Home;
    TemporaryFolder Scratch;
    const std::string Game = Built("euchre");
    const std::string Driver = Built("euchre-drive");
};

}  // namespace

TEST_F(CommandLine, HelpAndVersionNeedNoDisplay) {
    ChildProcess help({Game, "--help"});
    ChildProcess version({Game, "--version"});
    EXPECT_EQ(help.Wait(), 0);
    EXPECT_THAT(help.Output(), HasSubstr("--data-dir DIR"));
    EXPECT_EQ(version.Wait(), 0);
    EXPECT_THAT(version.Output(), StartsWith("euchre 1."));
}

TEST_F(CommandLine, WhatCannotStartSaysWhyInOneLineAndChangesNothing) {
    const fs::path broken = Scratch.Path() / "broken.json";
    WriteFile(broken, "{\"Screen\": ");
    const fs::path moved = Scratch.Path() / "elsewhere/bin/euchre";
    fs::create_directories(moved.parent_path());
    // Copies the executable alone, so that it finds no assets beside it.
    fs::copy(Game, moved);
    // Holds the folder for this process until the end of the test, which makes the driver see
    // another copy at work.
    const Desktop::DataFolder taken(Scratch.Path() / "taken");

    ExpectRefusal({Game, "--fullscreen"}, "--fullscreen");
    ExpectRefusal({Game, "stray\r\x1b[2Jforged"}, "stray\\r\\x1b[2Jforged");  // as the log escapes it
    ExpectRefusal({Game, "--seed", "-1"}, "--seed");
    ExpectRefusal({Game, "--device", "watch"}, "unknown device \"watch\"");
    ExpectRefusal({Game, "--device", broken}, "malformed device profile");
    ExpectRefusal({Game}, "no display");
    ExpectRefusal({moved}, "assets are missing");
    ExpectRefusal({Driver, "--now", "noon"}, "--now");
    // `broken` is a file, so no folder can be made beneath it.
    ExpectRefusal({Driver, "--data-dir", broken / "data"}, "cannot write to the data folder");
    ExpectRefusal({Driver, "--data-dir", taken.Root()}, "another copy");
}

TEST_F(CommandLine, TheDriverAnswersEachLineAndStopsAtTheFirstFailure) {
    ChildProcess good({Driver, "--now", "2026-03-10T12:00:00Z", "--seed", "7"}, "wait 0.5\n\n# a remark\ndump");
    ASSERT_EQ(good.Wait(), 0) << good.Errors();
    const auto lines = Split(good.Output(), '\n', EmptyParts::Skip);
    // Two answers and the closing count of errors: the empty line and the remark give no answer.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Json::parse(lines[1])["ok"], true);
    EXPECT_EQ(lines[2], "{\"errors\": 0}");
    EXPECT_TRUE(fs::exists(Home.Path() / "euchre/settings.json"));

    ChildProcess bad({Driver}, "tap Nothing of the kind\nwait 1\n");
    EXPECT_EQ(bad.Wait(), 1);
    EXPECT_THAT(Split(bad.Output(), '\n', EmptyParts::Skip),
                testing::ElementsAre(StartsWith("{\"ok\":false"), lines[2]));
}
