/*
 * Checks the preference store and the SQLite file beneath it, from the types of entries up to
 * locks, full disks and killed writers. The store works in memory and writes what changed at the
 * end of a frame, at a pause, at a quit or on Save, so the tests compare its answers with a
 * separate reading of the file. Trouble is staged from outside: a second connection holds the
 * lock, a folder stands in the file's place, or a size limit makes writes fail. Most tests step
 * the clock through RunFor; those about a lock or the store's thread measure real time.
 */
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/Random.h"
#include "base/ScopeExit.h"
#include "engine/app/FrameLoop.h"
#include "engine/storage/PreferenceFile.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tasks/OutsideWait.h"
#include "support/EngineTest.h"
#include "support/FileSizeLimit.h"

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

class PreferenceStoreTest : public EngineTest {
protected:
    // One list of keys for each start that took place. An empty Starts means that the start is
    // still held back, while one empty list inside it means that the app started without any
    // stored entries.
    std::vector<std::vector<std::string>> Starts;
    int Told = 0;

    // Reads through a PreferenceFile of its own, so it shows what has been committed and not what
    // the store holds in memory.
    PreferenceFile::Entries OnDisk() const { return PreferenceFile(Path).Read(); }
    // SQLite keeps its rollback journal under this name while a transaction changes the file, so
    // its presence shows a write under way or one cut short.
    fs::path Journal() const { return Path.string() + "-journal"; }

    using Held = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

    /// As another program holds it, until the connection closes. The store waits for it in real time.
    Held Lock() const {
        sqlite3* other = nullptr;
        EXPECT_EQ(sqlite3_open(Path.c_str(), &other), SQLITE_OK);
        // The exclusive transaction keeps other connections from reading as well as writing.
        // Closing the connection without a COMMIT rolls it back and frees the file.
        EXPECT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        return {other, sqlite3_close};
    }

    /// A folder in the file's place: a file that can never be read, however long it is waited for.
    /// Launches again, noting the keys that each start found and each time the player is told.
    void LaunchRecordingStarts() {
        Running().Launch({
            .Hooks = {{StartupPhase::SubsystemRegistration, [this] { Starts.push_back(PreferenceStore::Keys()); }}},
            .TellCannotKeep = [this] { ++Told; },
        });
    }
    void MoveOutOfReach() const {
        fs::rename(Path, Aside);
        fs::create_directory(Path);
    }
    void BringBackIntoReach() const {
        // The folder must still be empty here, since remove does not delete a folder with
        // contents, and it has to go before the file can take its name back.
        fs::remove(Path);
        fs::rename(Aside, Path);
    }

    /// On a real clock, so that the store's thread writes while the test goes on. Gives whether a write of the
    /// frame's end has begun, with too much to write for it to end at once.
    [[nodiscard]] bool BeginALongWrite() {
        Options.SteppedFrom.reset();
        Restart();
        PreferenceStore::SetString("long", std::string(20'000'000, 'x'));
        Running().RunFrame();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The journal's appearance is the sign that the write has begun. Without the deadline a
        // write that never starts, or that ends between two looks, would hang the test; it gives
        // false instead.
        while (!fs::exists(Journal())) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            std::this_thread::yield();
        }
        return true;
    }

    // Must stay declared before Aside, whose initial value is made from it.
    const fs::path Path = Options.App.PreferencesPath;
    const fs::path Aside = Path.string() + ".aside";
};

TEST_F(PreferenceStoreTest, EntriesKeepTheirTypesAcrossRuns) {
    // The length is given because a plain C string would end at the zero byte: 26 characters, the
    // zero and the 0xFF make 28. The quote, the zero and the byte that is not UTF-8 must all
    // survive, in the key as in the value.
    const std::string awkward("'; DROP TABLE preferences;\0\xFF", 28);
    PreferenceStore::SetString(awkward, awkward);
    PreferenceStore::SetString("digits", "12");
    PreferenceStore::SetString("empty", "");
    PreferenceStore::SetInt("int", 12);
    PreferenceStore::SetFloat("float", 12);
    PreferenceStore::SetInt("gone", 1);
    PreferenceStore::DeleteKey("gone");
    EXPECT_FALSE(PreferenceStore::HadKeyAtLaunch("int"));
    Restart();

    EXPECT_THAT(PreferenceStore::Keys(), ElementsAre(awkward, "digits", "empty", "float", "int"));
    EXPECT_EQ(PreferenceStore::GetString(awkward), awkward);
    EXPECT_EQ(PreferenceStore::GetString("empty", "fallback"), "");
    EXPECT_EQ(PreferenceStore::GetInt("int"), 12);
    EXPECT_EQ(PreferenceStore::GetFloat("float"), 12);
    // No type is converted into another: text that looks like a number, a float of whole value and
    // an integer asked for as text all give the fallback.
    EXPECT_EQ(PreferenceStore::GetInt("digits", -1), -1);
    EXPECT_EQ(PreferenceStore::GetInt("float", -1), -1);
    EXPECT_EQ(PreferenceStore::GetString("int", "fallback"), "fallback");
    EXPECT_EQ(fs::status(Path).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);

    PreferenceStore::DeleteAll();
    // The answer is about the launch, so deleting the key during the run does not change it.
    EXPECT_TRUE(PreferenceStore::HadKeyAtLaunch("int"));
    Restart();
    EXPECT_THAT(PreferenceStore::Keys(), IsEmpty());
}

TEST_F(PreferenceStoreTest, IntegersAreReadAtFullWidthAndOnesBeyondAnIntAreSetAsideWithTheirValueAndToldOnce) {
    // Cut down to 32 bits, 2^32 would read as 0, a plausible number that nobody stored. The
    // fallback of -1 is expected instead, with the full value kept under another name, while the
    // two ends of int stay where they are.
    const struct {
        std::string_view key;
        std::int64_t stored;
        int read;
        std::string_view keptAs;
    } cases[] = {
        {"2^32", std::int64_t(1) << 32, -1, "2^32.damaged-2"},  // the first of its names is taken
        {"int64 max", std::numeric_limits<std::int64_t>::max(), -1, "int64 max.damaged-1"},
        {"int64 min", std::numeric_limits<std::int64_t>::min(), -1, "int64 min.damaged-1"},
        {"int max", std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), "int max"},
        {"int min", std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), "int min"},
    };
    PreferenceStore::SetString("2^32.damaged-1", "set aside before");
    Quit();
    // The lock is taken after Quit, when the table exists and the store has finished writing. The
    // inserts join the transaction that Lock has begun, and the COMMIT both stores them and frees
    // the file for the next launch.
    const auto database = Lock();  // as another program writes
    for (const auto& c : cases) {
        const std::string insert = fmt::format("INSERT INTO preferences VALUES ('{}', {})", c.key, c.stored);
        ASSERT_EQ(sqlite3_exec(database.get(), insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ASSERT_EQ(sqlite3_exec(database.get(), "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);

    Restart();
    for (const auto& c : cases) EXPECT_EQ(PreferenceStore::GetInt(c.key, -1), c.read) << c.key;
    EXPECT_EQ(PreferenceStore::GetString("2^32.damaged-1"), "set aside before");
    Restart();  // with nothing changed by the app
    Restart();
    // Three launches have gone by, but there are only three warnings, one for each value out of
    // range: a value once set aside is not found again.
    EXPECT_THAT(Logged(LogLevel::Warning),
                ElementsAre(HasSubstr("\"2^32.damaged-2\""), HasSubstr("\"int64 max.damaged-1\""),
                            HasSubstr("\"int64 min.damaged-1\"")));
    const PreferenceFile::Entries stored = OnDisk();
    for (const auto& c : cases) {
        // The original key remains just for the values that fit; the others have moved.
        EXPECT_EQ(stored.contains(c.key), c.key == c.keptAs) << c.key;
        EXPECT_THAT(stored, Contains(Pair(std::string(c.keptAs), PreferenceFile::Value(c.stored))));
    }
}

// Unlike an integer too wide for an int, these are judged when the key is read, because the range
// comes with the call. Both ends belong to the range: 100 passes for 0 to 100 and 101 does not.
// The form counts too: "rate int" holds 1, which lies within 0 to 1, but as an integer where a
// float is asked for. SQLite reads 9e999 as infinity.
TEST_F(PreferenceStoreTest, ANumberOfAnotherFormOrOutsideItsKeysRangeIsSetAsideAtItsFirstReadAndToldOnce) {
    using Range = PreferenceStore::Range<int>;
    const struct {
        std::string_view key;
        std::string_view stored;  // as another program writes it
        Range range;
        int read;
        bool isSetAside;
    } ints[] = {
        {"half", "1.5", {0, 1}, -1, true},    {"text", "'1'", {0, 1}, -1, true},
        {"blob", "X'01'", {}, -1, true},      {"null", "NULL", {}, -1, true},
        {"infinite", "9e999", {}, -1, true},  {"below", "-2147483648", {0, 100}, -1, true},
        {"above", "101", {0, 100}, -1, true}, {"at the ends", "100", {0, 100}, 100, false},
        {"any int", "-7", {}, -7, false},
    };
    const struct {
        std::string_view key;
        std::string_view stored;
        float read;
        bool isSetAside;
    } floats[] = {
        {"rate", "0.25", 0.25F, false},   {"rate null", "NULL", -1, true}, {"rate inf", "9e999", -1, true},
        {"rate below", "-1.0", -1, true}, {"rate above", "1.5", -1, true}, {"rate int", "1", -1, true},
    };
    PreferenceStore::SetInt("so that the file has its table", 1);
    Quit();
    const auto database = Lock();
    const auto insert = [&database](std::string_view key, std::string_view value) {
        const std::string sql = fmt::format("INSERT INTO preferences VALUES ('{}', {})", key, value);
        ASSERT_EQ(sqlite3_exec(database.get(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    };
    for (const auto& c : ints) insert(c.key, c.stored);
    for (const auto& c : floats) insert(c.key, c.stored);
    ASSERT_EQ(sqlite3_exec(database.get(), "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);

    Restart();
    std::size_t setAside = 0;
    for (const auto& c : ints) {
        EXPECT_EQ(PreferenceStore::GetInt(c.key, -1, c.range), c.read) << c.key;
        EXPECT_EQ(PreferenceStore::HasKey(std::string(c.key) + ".damaged-1"), c.isSetAside) << c.key;
        setAside += c.isSetAside ? 1 : 0;
    }
    for (const auto& c : floats) {
        EXPECT_EQ(PreferenceStore::GetFloat(c.key, -1, {0, 1}), c.read) << c.key;
        EXPECT_EQ(PreferenceStore::HasKey(std::string(c.key) + ".damaged-1"), c.isSetAside) << c.key;
        setAside += c.isSetAside ? 1 : 0;
    }
    EXPECT_THAT(Logged(LogLevel::Warning), Contains(HasSubstr(R"("half" holds 1.5, where an integer from 0 to 1)")));
    EXPECT_THAT(Logged(LogLevel::Warning), Contains(HasSubstr(R"("rate null" holds nothing, where a number)")));
    // Seven of the integers and five of the floats are set aside, so 12 warnings are due and no
    // more.
    EXPECT_EQ(Logged(LogLevel::Warning).size(), setAside);

    Restart();  // the next launch reads the same keys, and finds nothing to tell
    // The originals are gone by now, so the same fallbacks come back, this time without a warning.
    for (const auto& c : ints) EXPECT_EQ(PreferenceStore::GetInt(c.key, -1, c.range), c.read) << c.key;
    for (const auto& c : floats) EXPECT_EQ(PreferenceStore::GetFloat(c.key, -1, {0, 1}), c.read) << c.key;
    EXPECT_EQ(Logged(LogLevel::Warning).size(), setAside);
    EXPECT_EQ(OnDisk().at("text.damaged-1"), PreferenceFile::Value(std::string("1"))) << "kept as it was";
}

TEST_F(PreferenceStoreTest, IsWrittenInTheBackgroundAndAfterTheLastHandlerButOnlyWhenChanged) {
    PreferenceStore::SetInt("a", 1);
    Running().SendToBackground();
    EXPECT_TRUE(OnDisk().contains("a"));

    // Setting the value a key already has, or deleting a key that is not there, is no change. The
    // Save that follows therefore finds nothing to write and the count stays at 1.
    PreferenceStore::SetInt("a", 1);
    PreferenceStore::DeleteKey("missing");
    PreferenceStore::Save();
    EXPECT_EQ(PreferenceStore::WriteCount(), 1);

    // The handler runs while the app is stopping, so the last write of Quit has to come after the
    // handlers or this entry would be lost.
    Application::Events().Stopped.Add([] { PreferenceStore::SetInt("last", 1); });
    Quit();
    EXPECT_TRUE(OnDisk().contains("last"));
}

TEST_F(PreferenceStoreTest, EachDamagedFileIsSetAside) {
    // The second pass finds the first name taken by the first file, so it must count on to 2 and
    // leave the earlier one untouched.
    for (const std::string number : {"1", "2"}) {
        const std::string garbage = std::string(500, '?') + number;
        WriteFile(Path, garbage);
        Restart();
        EXPECT_THAT(PreferenceStore::Keys(), IsEmpty());
        PreferenceStore::SetInt("a", 1);
        Quit();

        EXPECT_EQ(ReadFile(Path.string() + ".damaged-" + number), garbage);
        EXPECT_TRUE(OnDisk().contains("a"));
    }
}

TEST_F(PreferenceStoreTest, WhatAFrameChangesReachesTheDiskAtItsEndInOneWrite) {
    std::optional<PreferenceFile::Entries> midFrame;
    FrameNode loop = FrameLoop::Current();
    // The step acts in one frame only: it waits for "go" and stops once "counted" exists. "agrees"
    // is set after the refused Save, so a file holding "counted" without it would show half a
    // frame.
    loop.Children.push_back({.Step = [&] {
        if (PreferenceStore::HasKey("counted") || !PreferenceStore::HasKey("go")) return;
        PreferenceStore::SetInt("counted", 1);
        EXPECT_FALSE(PreferenceStore::Save());  // as a module that saves in the middle of a frame
        midFrame = OnDisk();
        PreferenceStore::SetInt("agrees", 1);
    }});
    FrameLoop::Install(std::move(loop));

    PreferenceStore::SetInt("go", 1);
    RunFrames();
    // The value call throws if the step never ran, so an empty file cannot be mistaken for a step
    // that was skipped.
    EXPECT_THAT(midFrame.value(), IsEmpty());
    EXPECT_THAT(OnDisk(), ElementsAre(Pair("agrees", 1), Pair("counted", 1), Pair("go", 1)));
    EXPECT_EQ(PreferenceStore::WriteCount(), 1);
    // Outside a frame, with everything already on disk, Save succeeds without adding a write.
    EXPECT_TRUE(PreferenceStore::Save());

    RunFrames(3);
    EXPECT_EQ(PreferenceStore::WriteCount(), 1) << "a frame that changes nothing writes nothing";
}

TEST_F(PreferenceStoreTest, WhatIsKeptIsToldOnceItIsOnDiskAndNeverWhenItCannotBe) {
    PreferenceStore::SetInt("mark", 1);
    const Task<bool> kept = PreferenceStore::Kept();
    EXPECT_FALSE(kept.IsDone());
    RunFrames(2);  // written at the first one's end
    ASSERT_TRUE(kept.IsDone());
    EXPECT_TRUE(kept.Result());
    EXPECT_TRUE(OnDisk().contains("mark"));
    EXPECT_TRUE(PreferenceStore::Kept().IsDone()) << "nothing has changed since";

    // A million characters cannot fit under the limit of 100,000 bytes, so every attempt fails
    // until the limit goes out of scope.
    PreferenceStore::SetString("big", std::string(1'000'000, 'x'));
    const Task<bool> late = PreferenceStore::Kept();
    {
        const FileSizeLimit full(100'000);
        // Long enough for several attempts. A failed one must leave the task waiting, since a
        // later one may still keep the change.
        RunFor(3);
        EXPECT_FALSE(late.IsDone()) << "not while the write fails";
    }
    RunFor(1);
    ASSERT_TRUE(late.IsDone());
    EXPECT_TRUE(late.Result());

    PreferenceStore::SetInt("mark", 2);
    const Task<bool> sealed = PreferenceStore::Kept();
    // Sealed before the frame's end could write the new value: the task must end with false rather
    // than wait for a write that will not come.
    PreferenceStore::Seal();
    RunFrames();
    ASSERT_TRUE(sealed.IsDone());
    EXPECT_FALSE(sealed.Result());
    EXPECT_FALSE(PreferenceStore::Kept().Result());
}

TEST_F(PreferenceStoreTest, AValueSetJustBeforeAWriteGoesWithItAndCostsNoWriteOfItsOwn) {
    int counter = 0;
    // The handler sets a value on every announcement of a write. If that counted as a reason to
    // write, or if idle frames announced one, the three frames below would not leave the count at
    // 0.
    PreferenceStore::Writing().Add([&counter] { PreferenceStore::SetInt("counter", counter); });
    counter = 5;
    RunFrames(3);
    EXPECT_EQ(PreferenceStore::WriteCount(), 0);

    PreferenceStore::SetInt("other", 1);
    RunFrames(2);
    EXPECT_THAT(OnDisk(), ElementsAre(Pair("counter", 5), Pair("other", 1)));
    // The handler alone knows the new value, and a Save made outside the frame loop has to ask it
    // as well.
    counter = 6;
    PreferenceStore::SetInt("other", 2);
    EXPECT_TRUE(PreferenceStore::Save());
    EXPECT_THAT(OnDisk(), ElementsAre(Pair("counter", 6), Pair("other", 2)));
    EXPECT_EQ(PreferenceStore::WriteCount(), 2);
}

TEST_F(PreferenceStoreTest, AFailedWriteKeepsTheOldStateIsTriedAgainAndIsToldOnce) {
    PreferenceStore::CannotKeep().Add([this] { ++Told; });
    PreferenceStore::SetString("game", "old");
    RunFrames();
    PreferenceStore::SetString("game", std::string(1'000'000, 'x'));
    {
        const FileSizeLimit full(100'000);
        RunFor(3);
        // A change made while writes are failing joins the one still waiting, and both must arrive
        // together later.
        PreferenceStore::SetString("later", "also");
        RunFor(2);
        EXPECT_FALSE(PreferenceStore::Save());
    }
    // Five seconds of failing attempts and a failed Save make a single error and a single notice.
    // The file still holds "old", since a write that fails is undone as a whole.
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("could not be written")));
    EXPECT_EQ(std::get<std::string>(OnDisk().at("game")), "old");
    EXPECT_EQ(Told, 1);

    RunFor(1);
    EXPECT_EQ(std::get<std::string>(OnDisk().at("game")).size(), 1'000'000u);
    EXPECT_TRUE(OnDisk().contains("later"));
    EXPECT_THAT(Logged(LogLevel::Info), Contains(HasSubstr("written after all")));
    EXPECT_EQ(Told, 1);
}

TEST_F(PreferenceStoreTest, TroubleIsToldAgainOnceProgressHasBeenKeptSince) {
    PreferenceStore::SetInt("old", 1);
    Quit();
    MoveOutOfReach();
    Restart();
    PreferenceStore::CannotKeep().Add([this] { ++Told; });
    RunFor(1);
    EXPECT_EQ(Told, 1) << "at the launch";
    BringBackIntoReach();
    RunFor(2);
    ASSERT_TRUE(PreferenceStore::IsRead());

    // The two fillers differ so that the second pass is a real change; the same text again would
    // cause no write and no trouble to tell of.
    for (const char filler : {'x', 'y'}) {
        {
            const FileSizeLimit full(100'000);
            PreferenceStore::SetString("game", std::string(1'000'000, filler));
            RunFor(3);
        }
        // The write that succeeds here is what allows the next failure to be told anew.
        RunFor(1.5);
        EXPECT_EQ(std::get<std::string>(OnDisk().at("game")).front(), filler);
    }
    EXPECT_EQ(Told, 3) << "at the launch, and at each full disk during play";
}

TEST_F(PreferenceStoreTest, AFileLockedAtTheLaunchHoldsTheStartUntilItIsReadAndIsNeverWrittenOver) {
    PreferenceStore::SetInt("old", 1);
    Quit();
    auto lock = Lock();
    Options.SteppedFrom.reset();
    Restart();
    LaunchRecordingStarts();
    PreferenceStore::SetInt("old", 2);  // made without what the file holds
    // The launch's reading goes on for the lock's limit, and only then is the player told.
    const auto toldBy = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Told == 0 && std::chrono::steady_clock::now() < toldBy) {
        Running().RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_THAT(Starts, IsEmpty());
    EXPECT_EQ(Told, 1);
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("cannot be read yet")));

    lock.reset();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Starts.empty() && std::chrono::steady_clock::now() < giveUp) {
        Running().RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_THAT(Starts, ElementsAre(ElementsAre("old")));
    EXPECT_TRUE(PreferenceStore::HadKeyAtLaunch("old"));
    // The 2 set before the file was read has given way to the stored 1. Had it been kept, a value
    // made in ignorance of the file would have replaced the player's own.
    EXPECT_EQ(PreferenceStore::GetInt("old"), 1);
    EXPECT_EQ(Told, 1);

    PreferenceStore::SetInt("new", 1);
    EXPECT_TRUE(PreferenceStore::Save());
    // The first write after the late reading carries the old entry along with the new one.
    EXPECT_THAT(OnDisk(), ElementsAre(Pair("new", 1), Pair("old", 1)));
}

TEST_F(PreferenceStoreTest, AFileThatCannotBeReadWithinTheWaitIsGivenUpAndNothingOfTheRunIsWrittenOverIt) {
    PreferenceStore::SetInt("old", 1);
    Quit();
    MoveOutOfReach();

    Restart();
    LaunchRecordingStarts();
    // Stops one second short of the limit: the player has been told already, but the start is
    // still held. The two seconds after it cross the limit.
    RunFor(OutsideWait::Limit.TotalSeconds() - 1);
    EXPECT_THAT(Starts, IsEmpty());
    EXPECT_EQ(Told, 1);
    RunFor(2);
    EXPECT_THAT(Starts, ElementsAre(IsEmpty()));  // the run goes on without what it holds
    EXPECT_THAT(Logged(LogLevel::Error), Contains(HasSubstr("nothing of this run can be kept")));

    PreferenceStore::SetInt("new", 1);
    // The file can be read again, but the run has started without its contents. Writing now would
    // replace "old" with a nearly empty state, so Save, Kept and the write at Quit must all
    // decline.
    BringBackIntoReach();
    const Task<bool> kept = PreferenceStore::Kept();
    RunFor(2);
    EXPECT_FALSE(PreferenceStore::Save());
    EXPECT_FALSE(kept.Result());
    Quit();
    EXPECT_THAT(OnDisk(), ElementsAre(Pair("old", 1)));
    EXPECT_EQ(Told, 1);
}

TEST_F(PreferenceStoreTest, TheWaitIsGivenUpOnlyAfterAReadingBegunPastItHasFailed) {
    PreferenceStore::SetInt("old", 1);
    Quit();
    MoveOutOfReach();

    Restart();
    LaunchRecordingStarts();
    RunFor(1);
    Running().SendToBackground();  // where no reading is tried
    RunFor(OutsideWait::Limit.TotalSeconds() + 5);
    // The file returns while the app is still in the background and far more time than the limit
    // has passed. Only a reading made after the return can notice it, so the wait must not end
    // before that reading.
    BringBackIntoReach();
    Running().BringToForeground();
    RunFor(2);
    EXPECT_THAT(Starts, ElementsAre(ElementsAre("old")));
}

TEST_F(PreferenceStoreTest, TimeInTheBackgroundCostsTheStartsWaitNothing) {
    PreferenceStore::SetInt("old", 1);
    Quit();
    MoveOutOfReach();
    Restart();
    LaunchRecordingStarts();
    const double beforeTheBackground = OutsideWait::Limit.TotalSeconds() - 3;
    RunFor(beforeTheBackground);
    Running().SendToBackground();
    // Longer than the whole limit, but in the background. In the foreground the wait has used the
    // limit less 3 seconds, the next 2 leave one second, and the 1.5 after that cross the end.
    RunFor(OutsideWait::Limit.TotalSeconds() + 5);
    Running().BringToForeground();
    RunFor(2);
    EXPECT_THAT(Starts, IsEmpty()) << "the wait has a second left";
    RunFor(1.5);
    EXPECT_THAT(Starts, ElementsAre(IsEmpty()));
    EXPECT_THAT(Logged(LogLevel::Error), Contains(HasSubstr("nothing of this run can be kept")));
}

TEST_F(PreferenceStoreTest, AFileLockedForGoodHoldsTheStartForTheSharedWaitInAll) {
    PreferenceStore::SetInt("old", 1);
    Quit();
    auto lock = Lock();
    Options.SteppedFrom.reset();
    // Taken before Restart, so that the time the first reading spends on the lock counts as well.
    // If the start's wait began only after it, the total would exceed the upper bound below.
    const auto launched = std::chrono::steady_clock::now();
    Restart();  // whose first reading waits for the lock
    LaunchRecordingStarts();
    const auto giveUp = launched + std::chrono::seconds(30);
    while (Starts.empty() && std::chrono::steady_clock::now() < giveUp) {
        Running().RunFrame();
        std::this_thread::yield();
    }
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - launched;
    EXPECT_THAT(Starts, ElementsAre(IsEmpty()));
    EXPECT_GE(waited.count(), OutsideWait::Limit.TotalSeconds());
    EXPECT_LT(waited.count(), OutsideWait::Limit.TotalSeconds() + 2);
    EXPECT_THAT(Logged(LogLevel::Error),
                ElementsAre(HasSubstr("cannot be read yet"), HasSubstr("could not be read in")));
}

TEST_F(PreferenceStoreTest, ASaveWhileAFramesWriteIsUnderWayWritesThatStateOnce) {
    ASSERT_TRUE(BeginALongWrite());
    // Save must wait for the write under way and see that it already holds the current state;
    // writing the same state again would make the count 2.
    EXPECT_TRUE(PreferenceStore::Save());
    EXPECT_EQ(PreferenceStore::WriteCount(), 1);
}

/// Real seconds, since the lock is held in real time.
double SecondsOf(const std::function<void()>& moment) {
    const auto start = std::chrono::steady_clock::now();
    moment();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// What a pause may take, with room for a slow build, and far less than the wait for a lock on the store's thread.
const double MainThreadBound = OutsideWait::LockLimit.TotalSeconds() / 2;

TEST_F(PreferenceStoreTest, TheMainThreadWaitsForALockNoLongerThanAPauseMayTake) {
    PreferenceStore::SetInt("old", 1);
    Quit();
    auto lock = Lock();
    EXPECT_LT(SecondsOf([this] {
                  Restart();
                  LaunchRecordingStarts();
              }),
              MainThreadBound)
        << "the launch";
    EXPECT_THAT(Starts, IsEmpty());
    // Once the lock is gone, the reading on the store's thread succeeds and the start that was
    // held back takes place.
    lock.reset();
    RunFor(2);
    ASSERT_THAT(Starts, ElementsAre(ElementsAre("old")));

    lock = Lock();
    PreferenceStore::SetInt("paused", 1);
    EXPECT_LT(SecondsOf([this] { Running().SendToBackground(); }), MainThreadBound) << "a pause";
    Running().BringToForeground();
    RunFrames();
    // The pause could not write, and that was the first trouble the player had to hear of. The
    // launch's delay ended well before it was worth telling.
    EXPECT_EQ(Told, 1) << "at the pause, and not at the launch, whose reading waited on the store's thread";
    lock.reset();
    RunFor(1.5);
    EXPECT_TRUE(OnDisk().contains("paused")) << "tried again";

    // Still held when the test ends its run: a quit may fail to write, but it must not sit out the
    // lock.
    lock = Lock();
    PreferenceStore::SetInt("quit", 1);
    EXPECT_LT(SecondsOf([this] { Quit(); }), MainThreadBound) << "a quit";
}

/// On a real clock, so that the store's thread waits for the lock while the main thread goes on.
TEST_F(PreferenceStoreTest, TheStoresThreadStopsWaitingForALockWhenTheMainThreadNeedsTheFile) {
    PreferenceStore::SetInt("old", 1);
    Quit();
    Options.SteppedFrom.reset();
    const struct {
        std::string_view moment;
        bool isLockedAtTheLaunch;
        std::function<void()> act;
    } cases[] = {
        {"a pause while a write waits", false, [this] { Running().SendToBackground(); }},
        {"a seal while a write waits", false, [] { PreferenceStore::Seal(); }},
        {"a quit while a reading waits", true, [this] { Quit(); }},
    };
    for (const auto& c : cases) {
        Held lock{nullptr, sqlite3_close};
        // A lock taken before the launch makes a reading wait. Taken after it, with the file
        // already read, the lock makes the write of the change wait instead.
        if (c.isLockedAtTheLaunch) lock = Lock();
        Restart();
        ASSERT_EQ(PreferenceStore::IsRead(), !c.isLockedAtTheLaunch);
        if (!lock) lock = Lock();
        PreferenceStore::SetString("new", c.moment);  // a change in each
        // Past the first second, by when the store's thread waits for the lock: to write the change, or to read again.
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1200);
             std::chrono::steady_clock::now() < end;) {
            Running().RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The bound is half of the time the store's thread may wait for a lock, so the thread has
        // to be called off and cannot simply be waited for.
        EXPECT_LT(SecondsOf(c.act), MainThreadBound) << c.moment;
    }
}

TEST(PreferenceFile, ALockThatAnotherProgramHoldsIsWaitedForAndThenNoDamage) {
    const TemporaryFolder folder;
    const fs::path path = folder.Path() / "preferences.db";
    // A wait of 50 ms keeps the two refusals below quick; they come from the lock, which is held
    // throughout.
    const PreferenceFile file(path, TimeSpan::FromMilliseconds(50));
    file.Write({{"kept", 1}});

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // A failed ASSERT returns from the test at once, and the connection must be closed then too.
    const ScopeExit close([other] { sqlite3_close(other); });
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_THROW(file.Read(), std::runtime_error);
    EXPECT_THROW(file.Write({{"new", 1}}), std::runtime_error);
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);

    const PreferenceFile::Entries kept{{"kept", 1}};
    EXPECT_EQ(file.Read(), kept);
    // A busy file is not a damaged one: setting it aside would have taken it away from the program
    // that was using it.
    EXPECT_FALSE(fs::exists(path.string() + ".damaged-1"));
}

TEST(PreferenceFile, ALinkPutInItsPlaceDuringARunIsNeverFollowedButAFolderOfTheUsersBehindALinkIs) {
    const TemporaryFolder folder;
    fs::create_directory(folder.Path() / "data");
    fs::create_directory_symlink(folder.Path() / "data", folder.Path() / "named");  // as the user may name it
    const fs::path path = folder.Path() / "named/app/preferences.db";
    const PreferenceFile file(path, TimeSpan::FromMilliseconds(50));
    // The app folder does not exist yet, so this write makes it, beyond the link called "named".
    file.Write({{"kept", 1}});
    const PreferenceFile::Entries kept{{"kept", 1}};
    ASSERT_EQ(file.Read(), kept);

    const fs::path other = folder.Path() / "other.db";
    const PreferenceFile::Entries others{{"other's", 2}};
    PreferenceFile(other).Write(others);
    // Renamed by way of "data", the real folder, which is where the write through "named" has
    // ended up.
    fs::rename(path, folder.Path() / "data/app/aside.db");
    fs::create_symlink(other, path);
    EXPECT_THROW(file.Write({{"new", 3}}), std::runtime_error);
    EXPECT_THROW(file.Read(), std::runtime_error);
    // The write would have replaced the other file's entries had it gone through the link. The
    // link itself is also left standing, neither replaced nor set aside.
    EXPECT_EQ(PreferenceFile(other).Read(), others);
    EXPECT_TRUE(fs::is_symlink(path));
}

// Each case prepares the place and then expects both a reading and a write to throw. A pipe
// without a writer would block a plain open for reading, so a hang counts as a failure here too. A
// hard link is an ordinary file to look at, and only its count of names gives it away. The folder
// has something inside, so that it could not quietly be removed as empty.
TEST(PreferenceFile, WhatElseStandsInThePlaceOfTheFileOrItsJournalIsRefusedAtOnceAndLeftAsItIs) {
    using Put = void (*)(const fs::path& file, const fs::path& others);
    const struct {
        const char* what;
        Put put;
    } cases[] = {
        {"a pipe", [](const fs::path& file, const fs::path&) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a pipe as its journal",
         [](const fs::path& file, const fs::path&) {
             // The database itself is sound here, and it is the journal's name alone that has to
             // cause the refusal.
             PreferenceFile(file).Write({{"kept", 1}});
             ASSERT_EQ(mkfifo((file.string() + "-journal").c_str(), 0600), 0);
         }},
        {"a second name of another's database",
         [](const fs::path& file, const fs::path& others) { fs::create_hard_link(others, file); }},
        {"a folder", [](const fs::path& file, const fs::path&) { fs::create_directories(file / "inside"); }},
    };
    for (const auto& c : cases) {
        const TemporaryFolder folder;
        const fs::path path = folder.Path() / "preferences.db";
        const fs::path others = folder.Path() / "other.db";
        PreferenceFile(others).Write({{"other's", 2}});
        c.put(path, others);
        // Compared as bytes, because an equal set of entries could hide that the file had been
        // written again.
        const std::string othersBytes = ReadFile(others, MaxFileBytes, Links::Follow);

        const PreferenceFile file(path, TimeSpan::FromMilliseconds(50));
        EXPECT_THROW(file.Read(), std::runtime_error) << c.what;
        EXPECT_THROW(file.Write({{"new", 3}}), std::runtime_error) << c.what;
        EXPECT_EQ(ReadFile(others, MaxFileBytes, Links::Follow), othersBytes) << c.what;
        EXPECT_FALSE(fs::exists(path.string() + ".damaged-1")) << c.what << ": none of it is the app's to set aside";
    }
}

// Once the folder is held, the file belongs to the folder itself and not to its name. After the
// move, reading, writing and deleting must all reach "moved", while whatever now stands at the old
// name stays as it was.
TEST(PreferenceFile, IsReachedThroughItsFolderAsItWasHeldWhateverIsPutInThePlaceOfTheFolder) {
    const PreferenceFile::Entries others{{"other's", 2}};
    // What stands at the folder's name once it has been moved. Where a path finds no file, it reads none and deletes
    // none; where it finds another's, the app's own is not made.
    const struct {
        const char* standing;
        bool hasOthersFile;
        bool isLinked;
        // The rows with three values take this default, so the app's own file is missing in one
        // case only.
        bool hasOwnFile = true;
    } cases[] = {
        {"a link to another's folder with such a file", true, true},
        {"the same, and the app's own file gone", true, true, false},
        {"a link to another's empty folder", false, true},
        {"nothing", false, false},
    };
    for (const auto& [what, hasOthersFile, isLinked, hasOwnFile] : cases) {
        const TemporaryFolder folder;
        const fs::path app = folder.Path() / "app";
        const fs::path path = app / "preferences.db";
        fs::create_directory(app);
        HeldFolders held;
        // Held before the folder is moved, and kept until the end of the case, since the paths
        // used below still name the old place.
        held.Hold(app);
        const PreferenceFile file(path);
        file.Write({{"kept", 1}});

        fs::rename(app, folder.Path() / "moved");
        fs::create_directory(folder.Path() / "other");
        if (hasOthersFile) PreferenceFile(folder.Path() / "other/preferences.db").Write(others);
        if (isLinked) fs::create_directory_symlink(folder.Path() / "other", app);
        if (!hasOwnFile) fs::remove(folder.Path() / "moved/preferences.db");
        // With its own file gone, the app must find nothing, even though another's file stands at
        // the very path it was given.
        const PreferenceFile::Entries kept =
            hasOwnFile ? PreferenceFile::Entries{{"kept", 1}} : PreferenceFile::Entries();
        EXPECT_EQ(file.Read(), kept) << what;
        file.Write({{"new", 3}});

        const PreferenceFile::Entries written{{"new", 3}};
        EXPECT_EQ(PreferenceFile(folder.Path() / "moved/preferences.db").Read(), written) << what;
        EXPECT_EQ(file.Read(), written) << what;
        file.Delete();
        EXPECT_FALSE(fs::exists(folder.Path() / "moved/preferences.db")) << what;
        const fs::path othersFile = folder.Path() / "other/preferences.db";
        // Delete must remove the app's file and not the other's, and where the other folder was
        // empty, no file may have been made in it.
        EXPECT_EQ(fs::exists(othersFile), hasOthersFile) << what;
        if (hasOthersFile) EXPECT_EQ(PreferenceFile(othersFile).Read(), others);
    }
}

TEST_F(PreferenceStoreTest, NothingComesBackOnceSealed) {
    PreferenceStore::SetInt("a", 1);
    PreferenceStore::Seal();
    // The whole folder goes, as when the player's data is erased. Neither the later change nor the
    // write that Quit would normally make may create it again.
    fs::remove_all(Path.parent_path());
    PreferenceStore::SetInt("b", 1);
    Quit();
    EXPECT_FALSE(fs::exists(Path.parent_path()));
}

TEST_F(PreferenceStoreTest, SealingWaitsForAWriteThatHasBegun) {
    ASSERT_TRUE(BeginALongWrite());
    PreferenceStore::Seal();
    // Taken the moment Seal returns. If the write were still going on, the journal would be there,
    // or the bytes would differ after Quit.
    const auto sealed = std::pair(ReadFile(Path), fs::exists(Journal()));
    Quit();  // which waits for the store's thread
    // Compared inside EXPECT_TRUE, so that a mismatch does not print twenty million characters.
    EXPECT_TRUE(sealed == std::pair(ReadFile(Path), false)) << "the write went on after the seal";
    EXPECT_TRUE(OnDisk().contains("long"));
}

TEST_F(PreferenceStoreTest, AFileReadOnlyAfterTheSealBringsNothingBack) {
    PreferenceStore::SetInt("old", 1);
    Quit();
    MoveOutOfReach();
    Restart();
    RunFrames();  // whose end finds that the launch's reading has failed
    EXPECT_FALSE(PreferenceStore::IsRead());

    BringBackIntoReach();
    // With the frame before, these make 60 frames, or one second. The seal then falls exactly
    // between the reading's success and the frame that would take its entries over.
    RunFrames(59);  // a second on, the reading is tried again, and what it found waits for the next frame
    PreferenceStore::Seal();
    RunFor(2);
    EXPECT_THAT(PreferenceStore::Keys(), IsEmpty());
    EXPECT_FALSE(PreferenceStore::HadKeyAtLaunch("old"));
    // The entries were not brought into the sealed store, but the file that holds them is not
    // harmed either.
    EXPECT_THAT(OnDisk(), ElementsAre(Pair("old", 1)));
}

/// Spans many pages, and any mixture of two generations shows.
PreferenceFile::Entries Generation(int number) {
    PreferenceFile::Entries entries{{"generation", number}};
    // The key names shift with the number: generation 1 uses keys 1 to 6, generation 2 uses 2 to 7
    // and generation 3 uses 0 to 5. Each write must therefore delete, change and add, and a state
    // mixed from two generations differs in its keys or values.
    for (int i = 0; i < 6; ++i) entries[fmt::format("key {}", i + number % 3)] = fmt::format("{:>3000}", number);
    return entries;
}

/// Times one write first, so that the end falls anywhere within the next ones however fast the machine is.
[[noreturn]] void WriteUntilKilled(const PreferenceFile& file, int generation, double writesToLive) noexcept {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    file.Write(Generation(++generation));
    // If the first write takes 400 microseconds and writesToLive is 1.5, the alarm comes 600
    // microseconds later, in the middle of the second write that follows.
    const duration<double, std::micro> life = (steady_clock::now() - start) * writesToLive;
    // At least 1, because ualarm(0) would cancel the alarm and the loop would never end; below a
    // million, because larger values may be refused.
    ualarm(static_cast<useconds_t>(std::clamp(life.count(), 1.0, 999'999.0)), 0);  // the signal allows no clean-up
    while (true) file.Write(Generation(++generation));
}

TEST(PreferenceFile, AWriterThatIsKilledLeavesOneWholeState) {
    const TemporaryFolder folder;
    const PreferenceFile file(folder.Path() / "preferences.db");
    file.Write(Generation(0));
    // The fixed seed gives the same fractions in each run, though where the kills fall still
    // depends on the machine.
    Random random(1);
    int generation = 0;
    int interrupted = 0;
    for (int kills = 0; kills < 200; ++kills) {
        const double writesToLive = 2 * random.NextDouble();
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) WriteUntilKilled(file, generation, writesToLive);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM);

        // Looked at before the reading, which rolls the unfinished transaction back and removes
        // its journal.
        interrupted += fs::exists(folder.Path() / "preferences.db-journal");
        const auto entries = file.Read();
        const auto found = static_cast<int>(std::get<std::int64_t>(entries.at("generation")));
        // The child finishes one write before it sets its alarm, so at least one new generation
        // must be there. An equal number would mean that a finished write was lost.
        ASSERT_GT(found, generation);
        ASSERT_TRUE(entries == Generation(found));
        // The next child counts on from what survived, which keeps the numbers rising over all 200
        // kills.
        generation = found;
    }
    // Without a single kill inside a transaction, the checks above would have passed without
    // testing any recovery.
    EXPECT_GT(interrupted, 0) << "no kill fell within a transaction";
    RecordProperty("interrupted", interrupted);
}

}  // namespace
