/*
 * Exercises the file helpers against a real temporary folder: whole-file writes, capped reads,
 * appends, links, drafts, removal and folders held open. The tests put pipes, links and swapped
 * folders where a plain file or folder is expected, then check both that the call refuses or copes
 * and that files elsewhere are unchanged. Scratch gives a test its own folder and LogLines
 * collects what is logged while it lives. Some tests depend on the order of their steps, as an
 * earlier write changes whether a later path is still a link.
 */
#include <csignal>
#include <cstdlib>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "base/Files.h"
#include "base/Log.h"

namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::HasSubstr;

/// A fresh folder, removed with all that it holds.
struct Scratch {
    Scratch() {
        std::string name = fs::temp_directory_path() / "files-XXXXXX";
        // mkdtemp writes the final name over the X's in the string's own buffer, so the string
        // must be writable. Copying is ruled out above the destructor because a copy would remove
        // the same folder.
        Path = mkdtemp(name.data());
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() { fs::remove_all(Path); }

    fs::path Path;
};

TEST(Files, WritesReplaceWholeFilesAndFailuresLeaveNothingBehind) {
    const Scratch scratch;
    const fs::path& folder = scratch.Path;

    const std::string large(40'000, '\0');
    WriteFile(folder / "a", "old");
    WriteFile(folder / "a", large);
    AppendToFile(folder / "a", "end");
    EXPECT_EQ(ReadFile(folder / "a"), large + "end");

    fs::create_directory(folder / "taken");
    EXPECT_THROW(WriteFile(folder / "taken", "x"), fs::filesystem_error);
    EXPECT_THROW(ReadFile(folder / "missing"), fs::filesystem_error);
    EXPECT_FALSE(TryReadFile(folder / "taken"));
    // Only "a" and "taken" remain, so the failed write left no half-made file beside them.
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder)), 2);
}

// Listens from construction until it is destroyed, with itself as the handler's owner. The handler
// keeps its address, so it must stay where it was made.
struct LogLines : Trackable {
    LogLines() {
        Log::OnWritten().Add(this, [this](const LogEntry& entry) { Texts.push_back(entry.Text); });
    }
    std::vector<std::string> Texts;
};

TEST(Files, ReadOnlyRegularFilesUnderTheCapAndSayWhyNot) {
    const Scratch scratch;
    const fs::path& folder = scratch.Path;
    // Opening a pipe that nobody writes to would normally block, and /dev/zero never ends, so both
    // have to be refused by their kind and not by reading them.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    WriteFile(folder / "large", "12345");

    const LogLines log;
    for (const fs::path& refused : {folder / "pipe", fs::path("/dev/zero"), folder / "large"}) {
        EXPECT_THROW(ReadFile(refused, 4), fs::filesystem_error) << refused;
        EXPECT_FALSE(TryReadFile(refused, 4)) << refused;
    }
    // The cap is inclusive: five bytes pass a cap of 5 and were refused at 4.
    EXPECT_EQ(ReadFile(folder / "large", 5), "12345");
    EXPECT_THROW(AppendToFile(folder / "pipe", "x"), fs::filesystem_error);
    EXPECT_EQ(log.Texts.size(), 6u);
    EXPECT_THAT(log.Texts, Each(HasSubstr("Refusing the file")));
}

TEST(Files, AFileOfTheAppsRefusesALinkInItsPlaceAndLeavesWhatItPointsTo) {
    // A hard link is a regular file with a second name, so it takes another check than a symbolic
    // link; both must be refused alike.
    for (const bool isHard : {false, true}) {
        const Scratch scratch;
        const fs::path& folder = scratch.Path;
        WriteFile(folder / "elsewhere", "another's\n");
        const fs::path link = folder / "link";
        if (isHard) {
            fs::create_hard_link(folder / "elsewhere", link);
        } else {
            fs::create_symlink(folder / "elsewhere", link);
        }

        const LogLines log;
        const std::function<void()> uses[] = {
            [&] { ReadFile(link); },          [&] { RequireReadable(link); }, [&] { ReadFileEnd(link, 4); },
            [&] { AppendToFile(link, "x"); }, [&] { CutFile(link, 0); },      [&] { FileSize(link); },
        };
        for (const auto& use : uses) EXPECT_THROW(use(), fs::filesystem_error) << isHard;
        EXPECT_FALSE(TryReadFile(link)) << isHard;
        // Six uses and the TryReadFile make seven refusals, each logged once.
        EXPECT_EQ(log.Texts.size(), 7u) << isHard;
        EXPECT_THAT(log.Texts, Each(HasSubstr("a link"))) << isHard;

        // Follow is needed even for the original: in the hard link's case it has two names itself
        // and would be refused.
        EXPECT_EQ(ReadFile(folder / "elsewhere", MaxFileBytes, Links::Follow), "another's\n");
        EXPECT_EQ(ReadFile(link, MaxFileBytes, Links::Follow), "another's\n");  // one that the user or the system names
        // The write puts a new file under the name instead of writing through it. That also leaves
        // the original with a single name, so it can be read below without Follow.
        WriteFile(link, "the app's");
        EXPECT_FALSE(fs::is_symlink(link)) << "a write replaces the link";
        EXPECT_EQ(ReadFile(folder / "elsewhere"), "another's\n") << isHard;
        EXPECT_EQ(ReadFileEnd(link, 5), "app's");
        CutFile(link, 3);
        // Asking for more than the file holds gives the whole of it.
        EXPECT_EQ(ReadFileEnd(link, 100), "the");
    }
}

TEST(Files, AHeldFolderIsReachedAsItWasWhateverIsPutInItsPlaceAndNoLinkBelowItIsFollowed) {
    const Scratch scratch;
    const fs::path& root = scratch.Path;
    const fs::path own = root / "own", other = root / "other";
    fs::create_directories(own / "deeper");
    fs::create_directories(other / "deeper");
    WriteFile(other / "journal", "another's\n");
    WriteFile(other / "deeper/record", "another's");

    HeldFolders held;
    held.Hold(root, Links::Follow);  // as the data folder, which the user names
    held.Hold(own);
    // From here the path leads through a link to another's folder, while the held folder lives on
    // as "moved". The writes below use the old path and must land in "moved".
    fs::rename(own, root / "moved");
    fs::create_directory_symlink(other, own);
    AppendToFile(own / "journal", "the app's\n");
    WriteFile(own / "deeper/record", "the app's");
    // The returned path is spelled as the caller knows it, although the file lies in "moved".
    EXPECT_EQ(SetAsideFile(own / "deeper/record"), own / "deeper/record.damaged-1");
    EXPECT_EQ(ReadFile(root / "moved/journal"), "the app's\n");
    EXPECT_EQ(ReadFile(root / "moved/deeper/record.damaged-1"), "the app's");
    EXPECT_EQ(ReadFile(other / "journal"), "another's\n");
    EXPECT_EQ(ReadFile(other / "deeper/record"), "another's");

    // A folder below a held one is walked down to, refusing a link, and a held folder that is gone is held no more.
    fs::rename(root / "moved/deeper", root / "moved/aside");
    fs::create_directory_symlink(other / "deeper", root / "moved/deeper");
    EXPECT_THROW(WriteFile(own / "deeper/record", "x"), fs::filesystem_error);
    EXPECT_THROW(CreatePrivateFolders(own / "deeper/more"), fs::filesystem_error);
    EXPECT_EQ(ReadFile(other / "deeper/record"), "another's");
    EXPECT_FALSE(fs::exists(other / "deeper/more"));
    // With the held folder gone, its path is looked up like any other, and the link now found
    // there is refused.
    fs::remove_all(root / "moved");
    EXPECT_THROW(AppendToFile(own / "journal", "x"), fs::filesystem_error) << "a link in the place of the folder";
    EXPECT_EQ(ReadFile(other / "journal"), "another's\n");
}

TEST(Files, OnlyTheExactFormOfADraftIsOne) {
    const struct {
        const char* name;
        bool isDraft;
    } cases[] = {
        {"consent.json.draft-Qw3rT9", true},
        {"x.draft-000000", true},
        {"remote-config.json.before", false},  // of the form that earlier versions wrote, as the user's may be
        {"notes.abcdef", false},
        {"journal.jsonl.old123", false},
        {"consent.json.draft-Qw3rT", false},
        {"consent.json.draft-Qw3rT9x", false},
        {"consent.json.draft-Qw3r.9", false},
        {".draft-abcdef", false},
    };
    // A draft is a non-empty name, then ".draft-", then exactly six letters or digits. Five, seven
    // or a dot among them make it an ordinary file.
    for (const auto& c : cases) EXPECT_EQ(IsDraft(c.name), c.isDraft) << c.name;
    // The part before the ending must be the whole name: "ba.json" does not pass for "a.json".
    EXPECT_TRUE(IsDraftOf("a.json.draft-abc123", "a.json"));
    EXPECT_FALSE(IsDraftOf("ba.json.draft-abc123", "a.json"));
}

TEST(Files, RemovingAFileClearsItsPlaceAndSetsAsideAFolderThatHoldsSomething) {
    const Scratch scratch;
    const fs::path& folder = scratch.Path;
    WriteFile(folder / "file", "x");
    fs::create_symlink(folder / "file", folder / "link");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_directory(folder / "empty");
    fs::create_directories(folder / "full/inside");

    for (const char* removed : {"link", "file", "pipe", "empty", "full", "missing"}) {
        EXPECT_NO_THROW(RemoveFile(folder / removed)) << removed;
        // The status of the link itself is asked for, since a plain exists would call a dangling
        // link missing.
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / removed))) << removed;
    }
    // A folder with contents is renamed and not deleted, so it is the single entry left.
    EXPECT_TRUE(fs::is_directory(folder / "full.damaged-1/inside"));
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder)), 1);
}

TEST(Files, RemovingAHeldFolderEmptiesItAsItWasHeldAndLeavesWhatIsSwappedInAbove) {
    // Each swaps a folder of the app's for a link to another's of the same form.
    for (const char* swapped : {"app", "app/files"}) {
        const Scratch scratch;
        const fs::path& root = scratch.Path;
        const fs::path app = root / "app", other = root / "other";
        fs::create_directories(app / "files/deeper");
        fs::create_directories(other / "files/deeper");
        for (const fs::path& folder : {app, other}) {
            WriteFile(folder / "files/record", "x");
            WriteFile(folder / "files/deeper/record", "x");
        }
        // A link inside the folder must itself be removed, without emptying what it leads to.
        fs::create_directory_symlink(other / "files", app / "files/link");
        HeldFolders held;
        held.Hold(root, Links::Follow);
        held.Hold(app);
        held.Hold(app / "files");

        fs::rename(root / swapped, root / "moved");
        // Points the link at the matching level: for "app" the relative path is ".", giving other
        // itself, and for "app/files" it is "files", giving other/files.
        fs::create_directory_symlink(other / fs::path(swapped).lexically_relative("app"), root / swapped);
        RemoveFolder(app / "files");
        EXPECT_EQ(ReadFile(other / "files/record"), "x") << swapped;
        EXPECT_EQ(ReadFile(other / "files/deeper/record"), "x") << swapped;
        // When the parent was swapped, the held parent still contains the folder, so it goes
        // completely. When the folder itself was moved, its contents go but the folder stays under
        // its new name, as its old name now belongs to the link.
        if (swapped == std::string_view("app")) {
            EXPECT_FALSE(fs::exists(root / "moved/files"));
        } else {
            EXPECT_TRUE(fs::is_empty(root / "moved")) << "emptied where it was moved to";
            EXPECT_FALSE(fs::exists(fs::symlink_status(app / "files"))) << "and the link in its place removed";
        }
    }
}

TEST(Files, AnAppendThatTheDiskCannotHoldLeavesNothing) {
    const Scratch scratch;
    const fs::path& folder = scratch.Path;
    WriteFile(folder / "lines", "first\n");

    // A file size limit stands in for a full disk: the write stops part of the way.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Passing the limit raises this signal, whose default action ends the process. Ignored, it
    // lets the write fail with an error instead.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit tight = limit;
    // The file has 6 bytes, so only 4 of the 12 new ones fit. The append must then cut the file
    // back to 6.
    tight.rlim_cur = 10;
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(AppendToFile(folder / "lines", "second line\n"), fs::filesystem_error);
    // The limit and the handler hold for the whole process, so both are restored before other
    // tests write.
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(ReadFile(folder / "lines"), "first\n");
}

}  // namespace
