#include <csignal>
#include <cstdlib>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "base/Files.h"
#include "base/Log.h"
#include "base/ScopeExit.h"

namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::HasSubstr;

TEST(Files, WritesReplaceWholeFilesAndFailuresLeaveNothingBehind) {
    std::string name = fs::temp_directory_path() / "files-XXXXXX";
    const fs::path folder = mkdtemp(name.data());
    const ScopeExit cleanUp([&] { fs::remove_all(folder); });

    const std::string large(40'000, '\0');
    WriteFile(folder / "a", "old");
    WriteFile(folder / "a", large);
    AppendToFile(folder / "a", "end");
    EXPECT_EQ(ReadFile(folder / "a"), large + "end");

    fs::create_directory(folder / "taken");
    EXPECT_THROW(WriteFile(folder / "taken", "x"), fs::filesystem_error);
    EXPECT_THROW(ReadFile(folder / "missing"), fs::filesystem_error);
    EXPECT_FALSE(TryReadFile(folder / "taken"));
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder)), 2);
}

struct LogLines : Trackable {
    LogLines() {
        Log::OnWritten().Add(this, [this](const LogEntry& entry) { Texts.push_back(entry.Text); });
    }
    std::vector<std::string> Texts;
};

TEST(Files, ReadOnlyRegularFilesUnderTheCapAndSayWhyNot) {
    std::string name = fs::temp_directory_path() / "files-XXXXXX";
    const fs::path folder = mkdtemp(name.data());
    const ScopeExit cleanUp([&] { fs::remove_all(folder); });
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    WriteFile(folder / "large", "12345");

    const LogLines log;
    for (const fs::path& refused : {folder / "pipe", fs::path("/dev/zero"), folder / "large"}) {
        EXPECT_THROW(ReadFile(refused, 4), fs::filesystem_error) << refused;
        EXPECT_FALSE(TryReadFile(refused, 4)) << refused;
    }
    EXPECT_EQ(ReadFile(folder / "large", 5), "12345");
    EXPECT_THROW(AppendToFile(folder / "pipe", "x"), fs::filesystem_error);
    EXPECT_EQ(log.Texts.size(), 6u);
    EXPECT_THAT(log.Texts, Each(HasSubstr("Refusing the file")));
}

TEST(Files, AFileOfTheAppsRefusesALinkInItsPlaceAndLeavesWhatItPointsTo) {
    std::string name = fs::temp_directory_path() / "files-XXXXXX";
    const fs::path folder = mkdtemp(name.data());
    const ScopeExit cleanUp([&] { fs::remove_all(folder); });
    WriteFile(folder / "elsewhere", "another's\n");
    fs::create_symlink(folder / "elsewhere", folder / "link");
    const fs::path link = folder / "link";

    const LogLines log;
    const std::function<void()> uses[] = {
        [&] { ReadFile(link); },          [&] { RequireReadable(link); }, [&] { ReadFileEnd(link, 4); },
        [&] { AppendToFile(link, "x"); }, [&] { CutFile(link, 0); },
    };
    for (const auto& use : uses) EXPECT_THROW(use(), fs::filesystem_error);
    EXPECT_FALSE(TryReadFile(link));
    EXPECT_EQ(log.Texts.size(), 6u);
    EXPECT_THAT(log.Texts, Each(HasSubstr("a link")));

    EXPECT_EQ(ReadFile(folder / "elsewhere"), "another's\n");
    EXPECT_EQ(ReadFile(link, MaxFileBytes, Links::Follow), "another's\n");  // one that the user or the system names
    WriteFile(link, "the app's");
    EXPECT_FALSE(fs::is_symlink(link)) << "a write replaces the link";
    EXPECT_EQ(ReadFile(folder / "elsewhere"), "another's\n");
    EXPECT_EQ(ReadFileEnd(link, 5), "app's");
    CutFile(link, 3);
    EXPECT_EQ(ReadFileEnd(link, 100), "the");
}

TEST(Files, AnAppendThatTheDiskCannotHoldLeavesNothing) {
    std::string name = fs::temp_directory_path() / "files-XXXXXX";
    const fs::path folder = mkdtemp(name.data());
    const ScopeExit cleanUp([&] { fs::remove_all(folder); });
    WriteFile(folder / "lines", "first\n");

    // A file size limit stands in for a full disk: the write stops part of the way.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit tight = limit;
    tight.rlim_cur = 10;
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(AppendToFile(folder / "lines", "second line\n"), fs::filesystem_error);
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(ReadFile(folder / "lines"), "first\n");
}

}  // namespace
