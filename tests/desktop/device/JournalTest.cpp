/*
 * Drives a journal of JSON lines through concurrent writers, a line torn by a killed process, a
 * write cut short, an oversized file and a symbolic link. Three tests open a second journal on a
 * file of their own, put that file or its name in a bad state first, then record and read back
 * what is left. The last test goes through the crash reporter instead and looks at the entries it
 * leaves. Whatever happened before, the lines that remain have to parse one by one.
 */
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "base/Files.h"
#include "base/text/Strings.h"
#include "desktop/device/Journal.h"
#include "platform/ICrashReporter.h"
#include "platform/Platform.h"
#include "support/DesktopTest.h"

using Journal = DesktopTest;

TEST_F(Journal, StaysUnderItsCapWithWholeLinesWhileThreadsWrite) {
    constexpr std::size_t capacity = 4000;
    Desktop::Journal journal(Device().Folder.JournalFile(), capacity);
    // The byte 0xFF occurs in no valid UTF-8 text, so a strict JSON writer would refuse it; such a
    // record must still end up as a line that parses.
    const auto write = [&journal] {
        for (int i = 0; i < 60; ++i) journal.Record("test", "count", {{"number", i}, {"not_utf8", "\xff"}});
    };
    {
        // Leaving the inner scope joins both threads, so all 120 counts are recorded before the
        // huge entry is.
        const std::jthread first(write);
        const std::jthread second(write);
    }
    // The text alone is as long as the cap, so this entry can't be kept whole; its line has to say
    // so with "omitted_bytes".
    journal.Record("test", "huge", {{"text", std::string(capacity, 'x')}});

    EXPECT_LE(file_size(Device().Folder.JournalFile()), capacity);
    // Each thread records its numbers in order, so whichever finishes last, the newest "count"
    // line holds 59. It must also have survived the room made for the huge entry.
    EXPECT_EQ(Journalled("test", "count").back()["number"], 59);
    EXPECT_TRUE(Journalled("test", "huge").at(0).contains("omitted_bytes"));
}

TEST_F(Journal, KeepsItsLinesWholeAfterAKilledRunAndAFullDisk) {
    const std::filesystem::path file = Device().Folder.DeviceFiles() / "other.jsonl";
    // The second line lacks its closing quote, its brace and its newline. Appending straight after
    // it would spoil the new entry too.
    WriteFile(file, "{\"call\": \"before\"}\n{\"call\": \"kil");
    Desktop::Journal journal(file);
    journal.Record("test", "after_kill");

    // A file size limit stands in for a full disk: the write stops part of the way.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // By default SIGXFSZ ends the process. Once it is ignored, a write past the limit fails with
    // an error instead.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit tight = limit;
    // Only the soft limit is lowered, so it can be raised again without privileges. Ten bytes hold
    // no more than the start of the "lost" line.
    tight.rlim_cur = file_size(file) + 10;
    setrlimit(RLIMIT_FSIZE, &tight);
    journal.Record("test", "lost");
    // The limit goes back before the handler does, so no write can meet the tight limit with the
    // default action in place.
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, oldHandler);
    journal.Record("test", "after_full_disk");

    std::vector<std::string> calls;
    for (const std::string& line : Split(ReadFile(file), '\n', EmptyParts::Skip)) {
        const auto entry = TryParseJson(line);
        ASSERT_TRUE(entry) << line;
        calls.push_back((*entry)["call"]);
    }
    EXPECT_THAT(calls, testing::ElementsAre("before", "after_kill", "after_full_disk"));
}

TEST_F(Journal, StartsOverFromAFileFarBeyondWhatAnyoneMayRead) {
    const std::filesystem::path file = Device().Folder.DeviceFiles() / "other.jsonl";
    WriteFile(file, "");
    std::filesystem::resize_file(file, MaxFileBytes + 1);  // sparse: it takes no room on the disk
    Desktop::Journal journal(file, 4000);
    journal.Record("test", "after");

    const auto lines = Split(ReadFile(file), '\n', EmptyParts::Skip);
    // The old content goes as a whole: the one line left is that of the new record.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(ParseJson(lines[0])["call"], "after");
}

TEST_F(Journal, ReplacesALinkInItsPlaceAndNeverWritesWhereItPoints) {
    const std::filesystem::path file = Device().Folder.DeviceFiles() / "other.jsonl";
    const TemporaryFolder elsewhere;
    const std::filesystem::path outside = elsewhere.Path() / "theirs.txt";
    // The dangling case matters because creating a file through such a link would create its
    // target; there the outside file has to stay absent.
    for (const bool isDangling : {false, true}) {
        std::filesystem::remove(file);
        std::filesystem::remove(outside);
        if (!isDangling) WriteFile(outside, "theirs\n");
        std::filesystem::create_symlink(outside, file);
        Desktop::Journal journal(file, 4000);
        journal.Record("test", "linked");

        EXPECT_EQ(TryReadFile(outside), isDangling ? std::nullopt : std::optional<std::string>("theirs\n"));
        EXPECT_FALSE(std::filesystem::is_symlink(file));
        EXPECT_EQ(ParseJson(ReadFile(file))["call"], "linked") << isDangling;
    }
}

TEST_F(Journal, GetsCrashReportsOnlyWhileCollectionIsOnAndEverySwitchOfIt) {
    auto& reporter = Platform::Get<Platform::ICrashReporter>();
    reporter.Log("before");
    reporter.SetCollectionEnabled(true);
    reporter.LogException(std::make_exception_ptr(InvalidOperation("during")));
    reporter.SetCollectionEnabled(false);
    reporter.SetCustomKey("after", "");

    std::vector<std::string> calls;
    for (const Json& entry : JournalOf()) calls.push_back(entry["call"]);
    EXPECT_THAT(calls, testing::ElementsAre("set_collection_enabled", "log_exception", "set_collection_enabled"));
    EXPECT_THAT(Journalled("crash_reporter", "set_collection_enabled"),
                testing::ElementsAre(Json{{"enabled", true}}, Json{{"enabled", false}}));
    EXPECT_EQ(Journalled("crash_reporter", "log_exception").at(0)["message"], "during");
}
