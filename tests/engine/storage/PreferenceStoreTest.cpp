#include <chrono>
#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/Random.h"
#include "base/ScopeExit.h"
#include "engine/storage/PreferenceFile.h"
#include "engine/storage/PreferenceStore.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PreferenceStoreTest : public EngineTest {
protected:
    PreferenceFile::Entries OnDisk() const { return PreferenceFile(Path).Read(); }

    const fs::path Path = Options.App.PreferencesPath;
};

TEST_F(PreferenceStoreTest, EntriesKeepTheirTypesAcrossRuns) {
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
    EXPECT_EQ(PreferenceStore::GetInt("digits", -1), -1);
    EXPECT_EQ(PreferenceStore::GetInt("float", -1), -1);
    EXPECT_EQ(PreferenceStore::GetString("int", "fallback"), "fallback");
    EXPECT_EQ(fs::status(Path).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);

    PreferenceStore::DeleteAll();
    EXPECT_TRUE(PreferenceStore::HadKeyAtLaunch("int"));
    Restart();
    EXPECT_THAT(PreferenceStore::Keys(), IsEmpty());
}

TEST_F(PreferenceStoreTest, IsWrittenInTheBackgroundAndAfterTheLastHandlerButOnlyWhenChanged) {
    PreferenceStore::SetInt("a", 1);
    Running().SendToBackground();
    EXPECT_TRUE(OnDisk().contains("a"));

    PreferenceStore::SetInt("a", 1);
    PreferenceStore::DeleteKey("missing");
    PreferenceStore::Save();
    EXPECT_EQ(PreferenceStore::WriteCount(), 1);

    Application::Events().Stopped.Add([] { PreferenceStore::SetInt("last", 1); });
    Quit();
    EXPECT_TRUE(OnDisk().contains("last"));
}

TEST_F(PreferenceStoreTest, EachDamagedFileIsSetAside) {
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

TEST_F(PreferenceStoreTest, AFailedWriteKeepsTheOldStateAndIsTriedAgain) {
    PreferenceStore::SetString("game", "old");
    PreferenceStore::Save();
    PreferenceStore::SetString("game", std::string(1'000'000, 'x'));
    {
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        const ScopeExit restore([&] {
            setrlimit(RLIMIT_FSIZE, &roomy);
            std::signal(SIGXFSZ, handler);
        });
        const rlimit full{100'000, roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        PreferenceStore::Save();
    }
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("could not be written")));
    EXPECT_EQ(std::get<std::string>(OnDisk().at("game")), "old");

    PreferenceStore::Save();
    EXPECT_EQ(std::get<std::string>(OnDisk().at("game")).size(), 1'000'000u);
}

TEST_F(PreferenceStoreTest, NothingComesBackOnceSealed) {
    PreferenceStore::SetInt("a", 1);
    PreferenceStore::Seal();
    fs::remove_all(Path.parent_path());
    PreferenceStore::SetInt("b", 1);
    Quit();
    EXPECT_FALSE(fs::exists(Path.parent_path()));
}

/// Spans many pages, and any mixture of two generations shows.
PreferenceFile::Entries Generation(int number) {
    PreferenceFile::Entries entries{{"generation", number}};
    for (int i = 0; i < 6; ++i) entries[fmt::format("key {}", i + number % 3)] = fmt::format("{:>3000}", number);
    return entries;
}

/// Times one write first, so that the end falls anywhere within the next ones however fast the machine is.
[[noreturn]] void WriteUntilKilled(const PreferenceFile& file, int generation, double writesToLive) noexcept {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    file.Write(Generation(++generation));
    const duration<double, std::micro> life = (steady_clock::now() - start) * writesToLive;
    ualarm(static_cast<useconds_t>(std::clamp(life.count(), 1.0, 999'999.0)), 0);  // the signal allows no clean-up
    while (true) file.Write(Generation(++generation));
}

TEST(PreferenceFile, AWriterThatIsKilledLeavesOneWholeState) {
    const TemporaryFolder folder;
    const PreferenceFile file(folder.Path() / "preferences.db");
    file.Write(Generation(0));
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

        interrupted += fs::exists(folder.Path() / "preferences.db-journal");
        const auto entries = file.Read();
        const int found = std::get<int>(entries.at("generation"));
        ASSERT_GT(found, generation);
        ASSERT_TRUE(entries == Generation(found));
        generation = found;
    }
    EXPECT_GT(interrupted, 0) << "no kill fell within a transaction";
    RecordProperty("interrupted", interrupted);
}

}  // namespace
