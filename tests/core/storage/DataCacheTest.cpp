/*
 * Checks how DataCache keeps texts, records and numbers in PreferenceStore, and what becomes of
 * entries it cannot read. Texts and records are stored in Base64, and their keys go into a list
 * that is itself an entry. A damaged entry is moved to its key plus ".damaged-" and a number, so
 * it is reported once and its content is kept. Tests write to PreferenceStore directly to plant
 * damage or to see the stored form, and call Restart to show that a result does not depend on
 * memory.
 */
#include "base/text/Encoding.h"
#include "core/storage/DataCache.h"
#include "core/storage/DataCacheIntMigrator.h"
#include "core/storage/DataHandler.h"
#include "core/storage/PreferencesSaver.h"
#include "engine/storage/PreferenceStore.h"
#include "support/EngineTest.h"

namespace {

using Tessora::Modules::Statistics_::DataHandler;
using Tessora::Modules::Statistics_::IDataMigrator;
using TessoraCore::Preferences::PreferencesSaver;
using TessoraCore::Storage::DataCache::Scripts::DataCacheIntMigrator;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// A 7 in a result means that the member's own default was used; the tests store or pass other
// numbers to tell the sources apart.
struct Tally {
    int Wins = 7;
};
BOOST_DESCRIBE_STRUCT(Tally, (), (Wins))

using DataCacheTest = EngineTest;

// Decodes the stored list without going through DataCache, so a list held only in memory would not
// show here.
std::string StoredKeyList() {
    return FromBase64(PreferenceStore::GetString("data_cache_keylist"));
}

TEST_F(DataCacheTest, StoresEachKindInItsOwnForm) {
    DataCache::SaveString("k", "é");
    // With false as the last argument the key stays out of the list. Integers and longs are not
    // listed either, so only "k" is.
    DataCache::SaveData("tally", Tally{3}, false);
    DataCache::SaveInt("int", -4);
    // This is 2^53 + 1, which a double cannot hold: a detour through one would give back ...992.
    DataCache::SaveLong("long", 9007199254740993);
    Restart();

    EXPECT_EQ(PreferenceStore::GetString("k"), "w6k=");
    EXPECT_EQ(StoredKeyList(), R"({"Ids":["k"]})");
    EXPECT_EQ(DataCache::LoadString("tally"), R"({"Wins":3})");
    EXPECT_EQ(DataCache::LoadData<Tally>("tally").value().Wins, 3);
    EXPECT_EQ(PreferenceStore::GetInt("int"), -4);
    EXPECT_EQ(PreferenceStore::GetString("long"), "9007199254740993");
    EXPECT_EQ(DataCache::GetLong("long"), 9007199254740993);
}

TEST_F(DataCacheTest, MissingAndEmptyEntriesReadAsNothingAndDamagedOnesThrow) {
    DataCache::SaveString("empty", "");
    DataCache::SaveString("broken", "{");
    // Written past DataCache, so it is not encoded, and "!" is no Base64 character. "broken" above
    // decodes well and fails only as JSON.
    PreferenceStore::SetString("raw", "abc!");

    EXPECT_TRUE(DataCache::HasData("empty"));
    EXPECT_EQ(DataCache::LoadString("empty"), std::nullopt);
    EXPECT_FALSE(DataCache::LoadData<Tally>("missing"));
    EXPECT_THROW(DataCache::LoadString("raw"), FormatError);
    EXPECT_THROW(DataCache::LoadData<Tally>("broken"), FormatError);
}

TEST_F(DataCacheTest, ALongOrIntThatIsNoNumberInItsRangeIsSetAsideAndToldOnce) {
    const struct {
        const char* key;
        const char* stored;
        std::int64_t read;
    } longs[] = {
        {"garbage", "abc", 0},
        {"empty", "", 0},
        {"negative", "-5", 0},
        {"ticks", " 42", 42},
    };
    for (const auto& c : longs) PreferenceStore::SetString(c.key, c.stored);
    PreferenceStore::SetInt("a number, not its text", 5);
    PreferenceStore::SetFloat("int as float", 1.5F);
    for (const auto& c : longs) EXPECT_EQ(DataCache::GetLong(c.key, {.Min = 0}), c.read) << c.key;
    EXPECT_EQ(DataCache::GetLong("a number, not its text"), 0);
    EXPECT_EQ(DataCache::GetInt("int as float", {0, 1}), 0);
    // Three of the four longs, the number stored as an int and the float make five. The second
    // round finds the bad entries gone, reads 0 again and adds no warning.
    EXPECT_THAT(Logged(LogLevel::Warning), SizeIs(5));
    for (const auto& c : longs) EXPECT_EQ(DataCache::GetLong(c.key, {.Min = 0}), c.read) << c.key;
    EXPECT_THAT(Logged(LogLevel::Warning), SizeIs(5)) << "each is told once";
    EXPECT_EQ(PreferenceStore::GetString("garbage.damaged-1"), "abc");
}

TEST_F(DataCacheTest, ABadMemberTakesItsDefaultAndIsLoggedOnceSinceTheRepairIsStoredAtOnce) {
    // Wins is a text here, not a number, so the record reads but the member does not.
    DataCache::SaveString("tally", R"({"Wins":"3"})", false);
    EXPECT_EQ(DataCache::LoadData("tally", Tally{9}).value().Wins, 9);
    Restart();  // with no save in between
    // No default is passed this time, so 9 instead of 7 can only come from the stored repair.
    EXPECT_EQ(DataCache::LoadData<Tally>("tally").value().Wins, 9);
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre(HasSubstr("\"tally\"")));
    EXPECT_THAT(Logged(LogLevel::Error), testing::IsEmpty());
    EXPECT_EQ(DataCache::LoadString("tally"), R"({"Wins":9})");
    EXPECT_FALSE(DataCache::GetIdsList()) << "a key that was not listed is not listed by its repair";
}

TEST_F(DataCacheTest, ARecordThatReadsInPartButMakesNoSenseIsSetAsideAsItWasStored) {
    constexpr DataCache::FindDamage<Tally> findDamage = [](const Tally& tally) -> std::optional<std::string> {
        if (tally.Wins < 0) return "It has lost more than it has won.";
        return std::nullopt;
    };
    DataCache::SaveString("tally", R"({"Wins":"3"})");
    // The bad member first takes its default of -1, and only then does findDamage see the record
    // and refuse it. The copy set aside holds the text from before that repair.
    EXPECT_THROW(DataCache::LoadData("tally", Tally{-1}, nullptr, findDamage), FormatError);
    EXPECT_FALSE(DataCache::HasData("tally"));
    EXPECT_EQ(DataCache::LoadString("tally.damaged-1"), R"({"Wins":"3"})");
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("It has lost more than it has won.")));
}

TEST_F(DataCacheTest, ARecordThatCannotBeReadAtAllIsSetAside) {
    // The key is free again after each failure, so the next round can store anew, and the number
    // after "damaged-" goes up by one each time.
    for (const char* damaged : {"{", "[]", ""}) {
        DataCache::SaveString("tally", damaged);
        EXPECT_THROW(DataCache::LoadData<Tally>("tally"), FormatError);
        EXPECT_FALSE(DataCache::HasData("tally"));
    }
    // From here on the entry is no valid Base64 or no text at all, so it has to be moved raw;
    // decoding and encoding it again would fail or change it.
    PreferenceStore::SetString("tally", "not Base64!");
    EXPECT_THROW(DataCache::LoadData<Tally>("tally"), FormatError);
    PreferenceStore::SetInt("tally", 5);  // no text at all, rather than nothing
    EXPECT_THROW(DataCache::LoadData<Tally>("tally"), FormatError);

    EXPECT_EQ(DataCache::LoadString("tally.damaged-1"), "{");
    EXPECT_EQ(DataCache::LoadString("tally.damaged-2"), "[]");
    EXPECT_TRUE(DataCache::HasData("tally.damaged-3")) << "an empty text";
    EXPECT_EQ(PreferenceStore::GetString("tally.damaged-4"), "not Base64!");
    EXPECT_EQ(PreferenceStore::GetInt("tally.damaged-5"), 5) << "as it was stored";
    EXPECT_THAT(
        DataCache::GetIdsList().value().Ids,
        ElementsAre("tally.damaged-1", "tally.damaged-2", "tally.damaged-3", "tally.damaged-4", "tally.damaged-5"));
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("\"tally.damaged-1\""), HasSubstr("-2"),
                                                     HasSubstr("is empty"), HasSubstr("-4"), HasSubstr("-5")));

    DataCache::SaveData("tally", Tally{8});
    EXPECT_EQ(DataCache::LoadData<Tally>("tally").value().Wins, 8);
}

TEST_F(DataCacheTest, ListsKeysOnceInTheOrderOfTheirFirstSave) {
    // The second save of "a" neither repeats the key nor moves it behind "b".
    for (const char* key : {"a", "b", "a", "c"}) DataCache::SaveString(key, "text");
    DataCache::RemoveData("b");
    DataCache::RemoveData("unlisted");

    EXPECT_THAT(DataCache::GetIdsList().value().Ids, ElementsAre("a", "c"));
    EXPECT_FALSE(DataCache::HasData("b"));
}

TEST_F(DataCacheTest, AnUnreadableKeyListIsSetAsideOnceAndStartsAnew) {
    const std::function<void()> damages[] = {
        [] { PreferenceStore::SetString("data_cache_keylist", "not Base64!"); },
        [] { PreferenceStore::SetString("data_cache_keylist", ToBase64("[1")); },
        [] { PreferenceStore::SetString("data_cache_keylist", ""); },
        [] { PreferenceStore::SetInt("data_cache_keylist", 5); },
    };
    for (int number = 1; const auto& damage : damages) {
        SCOPED_TRACE(number);
        // Drops the list that the previous round rebuilt, so that damage of another type does not
        // meet an old value.
        PreferenceStore::DeleteKey("data_cache_keylist");
        damage();
        // Errors add up over the rounds, so each one compares with the count at its own start.
        const std::size_t logged = Logged(LogLevel::Error).size();
        DataCache::SaveString("a", "text");
        DataCache::RemoveData("a");
        DataCache::SaveString("b", "text");
        Restart();
        // Saving after the restart shows that the new list was stored in a readable form; were it
        // not, a second error would be logged.
        DataCache::SaveString("c", "text");
        EXPECT_EQ(Logged(LogLevel::Error).size(), logged + 1);
        EXPECT_EQ(StoredKeyList(), R"({"Ids":["b","c"]})");
        EXPECT_TRUE(PreferenceStore::HasKey(fmt::format("data_cache_keylist.damaged-{}", number++)));
    }
}

TEST_F(DataCacheTest, TryDeserializeLogsOneLineInsteadOfThrowing) {
    std::exception_ptr error;
    EXPECT_FALSE(DataCache::TryDeserialize<Tally>("", &error));
    EXPECT_TRUE(error);
    // A success clears the error left by the call before. The missing member keeps its own
    // default, 7.
    EXPECT_EQ(DataCache::TryDeserialize<Tally>("{}", &error).value().Wins, 7);
    EXPECT_FALSE(error);
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("Error deserializing json")));
}

TEST_F(DataCacheTest, SavesAndFocusLossesWithinAFrameEndInOneWrite) {
    for (int loss = 0; loss < 3; ++loss) {
        DataCache::SaveString("losses", std::to_string(loss));
        Application::Events().FocusChanged.Raise(false);
    }
    // Neither a save nor a focus loss writes by itself; the write comes with the next frame and
    // covers all three rounds.
    EXPECT_EQ(PreferenceStore::WriteCount(), 0);
    RunFrames();
    EXPECT_EQ(PreferenceStore::WriteCount(), 1);

    DataCache::SaveInt("later", 1);
    RunFrames();
    EXPECT_EQ(PreferenceStore::WriteCount(), 2) << "a change needs no focus loss to reach the disk";

    // Nothing has changed since the last write, so an explicit save costs none.
    PreferencesSaver::Save();
    RunFrames();
    EXPECT_EQ(PreferenceStore::WriteCount(), 2);
}

TEST_F(DataCacheTest, OldIntegerTextsAreConvertedOnce) {
    PreferenceStore::SetString("targeted_ads", "1");
    PreferenceStore::SetString("consent3_terms", "yes");
    DataCacheIntMigrator::MigrateData();
    EXPECT_EQ(DataCache::GetInt("targeted_ads"), 1);
    // "yes" is no integer, so it stays a text.
    EXPECT_EQ(PreferenceStore::GetString("consent3_terms"), "yes");

    PreferenceStore::SetString("consent3_terms", "1");
    // The second run does nothing, even though the entry could now be converted.
    DataCacheIntMigrator::MigrateData();
    EXPECT_EQ(PreferenceStore::GetString("consent3_terms"), "1");
}

TEST_F(DataCacheTest, AHandlerMigratesOnlyWhenNothingIsStoredAndSurvivesDamage) {
    struct OldTally : IDataMigrator<Tally> {
        std::optional<Tally> TryMigrateData() override { return Tally{40}; }
    } migrator;
    const auto loadedWins = [&migrator] {
        DataHandler<Tally> handler("tally");
        handler.LoadData(&migrator);
        return handler.Data().Wins;
    };
    // The migrated 40 is handed out but not stored: the next handler, which has no migrator,
    // starts from 7 and saves 8.
    EXPECT_EQ(loadedWins(), 40);

    DataHandler<Tally> handler("tally");
    handler.LoadData();
    ++handler.Data().Wins;
    handler.SaveData();
    EXPECT_EQ(loadedWins(), 8);

    DataCache::SaveString("tally", "{");
    // A damaged record falls back to the default 7, not to the migrator's 40, because something
    // was stored.
    EXPECT_EQ(loadedWins(), 7);

    handler.RemoveData();
    EXPECT_FALSE(handler.HasData());
    // Removing also resets the data in memory, which stood at 8.
    EXPECT_EQ(handler.Data().Wins, 7);
}

}  // namespace
