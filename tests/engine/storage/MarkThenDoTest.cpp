/*
 * Checks that MarkThenDo runs its act only after the mark has reached the disk, and that
 * CountsAsSet leans towards "done already" when a mark is in doubt. The act records the file's
 * contents at the moment it runs, which shows the order directly. The second test writes the file
 * between two runs, so that each launch meets a prepared mark.
 */
#include <optional>

#include "engine/storage/MarkThenDo.h"
#include "engine/storage/PreferenceFile.h"
#include "engine/storage/PreferenceStore.h"
#include "support/EngineTest.h"
#include "support/FileSizeLimit.h"

namespace {

class MarkThenDoTest : public EngineTest {
protected:
    /// Runs the mark and the act, and notes what the disk held when the act ran.
    Task<bool> MarkAndNote(std::string mark) {
        // The mark is 200,000 characters long, so that it cannot fit under the limit of 100,000
        // bytes set in the test.
        return MarkThenDo([mark] { PreferenceStore::SetString(mark, std::string(200'000, 'x')); },
                          [this] { onDiskAtTheAct.push_back(PreferenceFile(Options.App.PreferencesPath).Read()); });
    }

    // Gets one entry for each run of the act, so its size also tells how often the act ran.
    std::vector<PreferenceFile::Entries> onDiskAtTheAct;
};

}  // namespace

TEST_F(MarkThenDoTest, ActsOnlyOnceTheMarkIsOnDiskAndNeverInARunThatCannotKeepIt) {
    const Task<bool> first = MarkAndNote("first");
    EXPECT_TRUE(PreferenceStore::HasKey("first")) << "marked at once";
    EXPECT_TRUE(onDiskAtTheAct.empty());
    {
        const FileSizeLimit full(100'000);
        RunFor(3);
        EXPECT_TRUE(onDiskAtTheAct.empty()) << "not while the mark cannot be written";
    }
    RunFor(1);
    ASSERT_TRUE(first.IsDone());
    EXPECT_TRUE(first.Result());
    ASSERT_EQ(onDiskAtTheAct.size(), 1u);
    EXPECT_TRUE(onDiskAtTheAct[0].contains("first"));

    const Task<bool> sealed = MarkAndNote("second");
    PreferenceStore::Seal();  // as when the stored records have been given up on
    RunFrames(2);
    ASSERT_TRUE(sealed.IsDone());
    EXPECT_FALSE(sealed.Result());
    // The act did not run for the sealed store: the count is still that of the first mark.
    EXPECT_EQ(onDiskAtTheAct.size(), 1u);
}

TEST_F(MarkThenDoTest, AMarkThatTheStoreSetAsideOrThatCannotBeReadCountsAsSetAndIsTold) {
    const struct {
        const char* label;
        std::optional<PreferenceFile::Value> stored;
        StoredMark reading;
        // Unset alone does not decide: a mark never stored and one set aside at the launch both
        // read as Unset, and the second must still count.
        bool countsAsSet;
    } cases[] = {
        {"never stored", std::nullopt, StoredMark::Unset, false},
        {"set", std::int64_t(1), StoredMark::Set, true},
        {"beyond an int", std::int64_t(1) << 32, StoredMark::Unset, true},  // the store sets it aside at the launch
        {"not a mark", std::string("\xFF"), StoredMark::Unreadable, true},
    };
    for (const auto& c : cases) {
        // The store has to be stopped before the file is written, or its own write could replace
        // the prepared entries.
        Quit();
        PreferenceFile::Entries entries;
        if (c.stored) entries.emplace("mark", *c.stored);
        PreferenceFile(Options.App.PreferencesPath).Write(entries);
        Restart();
        const auto told = [this] {
            return std::ranges::count_if(Logged(LogLevel::Warning), [](const std::string& line) {
                return line.find("\"mark\" cannot be read, so the thing counts as done already") != std::string::npos;
            });
        };
        // The log goes on across the cases, so only the difference belongs to this one.
        const auto toldBefore = told();
        EXPECT_EQ(CountsAsSet("mark", c.reading, "the thing"), c.countsAsSet) << c.label;
        // One warning is due where the mark counts without having been read as Set; an ordinary
        // set or unset mark is silent.
        EXPECT_EQ(told() - toldBefore, c.countsAsSet && c.reading != StoredMark::Set ? 1 : 0) << c.label;
    }
}
