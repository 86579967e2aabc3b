/*
 * Plays the life of an installation as a series of launches and checks what is concluded from the
 * stored data: the kind of launch, the version history and the first-run dates. The two histories
 * are parallel lists, one version and one Unix time in seconds per entry, so the damage tests are
 * about keeping them paired. A launch restarts the engine while the preferences, the log and the
 * fixture's map live on; the bus history begins anew. Tests therefore compare log counts before
 * and after a launch, but expect absolute numbers of messages on the bus.
 */
#include "base/text/Format.h"
#include "core/installation/InstallationInfo.h"
#include "core/storage/DataCache.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/bus/messages/AnalyticsMessages.h"
#include "framework/bus/messages/SharedMessages.h"
#include "framework/contracts/customevents/Data.h"
#include "framework/contracts/customevents/PlaceholderCustomEventsLib.h"
#include "support/ServiceTest.h"

namespace {

using namespace TessoraCore;
using InstallationInfo::InfoProvider;
using InstallationInfo::LaunchTypes;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using Info = InstallationInfo::InstallationInfo;

constexpr const char* EventsKey = "custom_event_lib_data";

/// Like the real one, it saves its record as soon as it exists.
struct StoringEventLib : CustomEventsLib::PlaceholderCustomEventsLib {
    // The record exists before the Info is built, because the library is created as its argument.
    // The Info therefore has to tell a record this run has just made from one that an earlier run
    // left.
    StoringEventLib() {
        if (!DataCache::HasData(EventsKey)) DataCache::SaveData(EventsKey, CustomEventsLib::Data());
    }
    std::string DataId() const override { return EventsKey; }
};

class InstallationInfoTest : public ServiceTest {
protected:
    // Starts the app as the given version. The listeners are added after the restart and before
    // the Info is created, so that they catch what its creation sends. User properties and crash
    // keys land in one map under their names, the latest value winning.
    Info& Launch(std::string version) {
        Options.App.Version = std::move(version);
        Restart();
        Bus().Listen([this](const Analytics::UserProperty& sent) { Sent[sent.Name] = sent.Value; });
        Bus().Listen([this](const Firebase::Crashlytics::CustomKey& sent) { Sent[sent.Key] = sent.Value; });
        return Create<Info>(Bus(), Create<StoringEventLib>());
    }

    static void StoreOldInstallation(DateTime date) {
        CustomEventsLib::Data data;
        data.InstalationDate = date;
        DataCache::SaveData(EventsKey, data);
    }

    std::map<std::string, std::string> Sent;
};

TEST_F(InstallationInfoTest, FollowsAnInstallationThroughItsVersions) {
    // 1.10 counts as newer than 1.2, since the parts compare as numbers. A version that returns
    // gets an entry of its own, while a launch of the same version adds none and keeps the
    // previous version.
    const struct {
        const char* version;
        LaunchTypes type;
        const char* previous;
    } launches[] = {
        {"1.2", LaunchTypes::FirstLaunch, "0.0"},
        {"1.2", LaunchTypes::Normal, "0.0"},
        {"1.10", LaunchTypes::Updated, "1.2"},
        {"1.2", LaunchTypes::Downgraded, "1.10"},
    };
    for (const auto& launch : launches) {
        const Info& info = Launch(launch.version);
        EXPECT_EQ(info.LaunchType(), launch.type);
        EXPECT_EQ(info.PreviousVersion().ToString(), launch.previous);
        EXPECT_EQ(info.FirstInstallationDateTime(), DateTime(2026, 3, 10, 12));
        EXPECT_EQ(Sent["ts-launch"], EnumName(launch.type));
        EXPECT_EQ(Sent["first_install_version"], "1.2");
        // One day passes per launch, so the three entries fall on the 10th, 12th and 13th; the
        // 11th was the Normal launch, which left none.
        Clock::SetNow(Clock::UtcNow().AddDays(1));
    }
    EXPECT_EQ(DataCache::LoadString(InfoProvider::VersionHistoryKey), R"(["1.2","1.10","1.2"])");
    EXPECT_EQ(DataCache::LoadString(InfoProvider::FirstRunHistoryKey), "[1773144000,1773316800,1773403200]");
    EXPECT_THAT(
        Launch("1.2").InfoString(),
        testing::StartsWith("Launch Type: Normal\n\n#1. v1.2 at 3/10/2026 12:00:00 PM\n#2. v1.10 at 3/12/2026"));
}

TEST_F(InstallationInfoTest, AnEarlierRunsEventRecordMeansAnOldInstallation) {
    StoreOldInstallation(DateTime(2020, 5, 1, 0, 0, 0, DateTimeKind::Utc));
    const Info& info = Launch("1.2");

    EXPECT_EQ(info.LaunchType(), LaunchTypes::Updated);
    // The unknown older version enters the history as 0.0.1 with the date of the record, which
    // makes 1.2 an update.
    EXPECT_THAT(info.VersionHistory(), ElementsAre(Version{0, 0, 1}, Version{1, 2}));
    EXPECT_EQ(info.FirstInstallationDateTime(), DateTime(2020, 5, 1));
    EXPECT_EQ(Sent["first_install_version"], "0.0.1");
}

TEST_F(InstallationInfoTest, ADateBefore1970IsMovedUpToIt) {
    StoreOldInstallation(DateTime());
    EXPECT_EQ(Launch("1.2").FirstInstallationDateTime(), DateTime::UnixEpoch());
    // Dates are stored as seconds since 1970, so the early date becomes 0; the second entry is
    // this launch, 10 March 2026 at 12:00 UTC.
    EXPECT_EQ(DataCache::LoadString(InfoProvider::FirstRunHistoryKey), "[0,1773144000]");
}

TEST_F(InstallationInfoTest, AnUnreadableOrMissingInstalledVersionIsRepairedFromTheHistory) {
    for (const bool isMissing : {false, true}) {
        SCOPED_TRACE(isMissing ? "missing" : "unreadable");
        PreferenceStore::DeleteAll();
        Launch("1.2");
        // In both cases the history still names 1.2. The old record planted in the missing case
        // must not put a 0.0.1 entry in front, as it would if there were no history.
        if (isMissing) {
            PreferenceStore::DeleteKey(InfoProvider::InstalledVersionKey);
            StoreOldInstallation(DateTime(2020, 5, 1, 0, 0, 0, DateTimeKind::Utc));  // which the history has outgrown
        } else {
            // Written past DataCache, so that the raw value is one it cannot decode.
            PreferenceStore::SetString(InfoProvider::InstalledVersionKey, "not Base64!");
        }
        const std::size_t logged = Logged(LogLevel::Error).size();

        EXPECT_EQ(Launch("1.2").LaunchType(), LaunchTypes::Normal);
        EXPECT_EQ(DataCache::LoadString(InfoProvider::InstalledVersionKey), "1.2");
        EXPECT_EQ(DataCache::LoadString(InfoProvider::VersionHistoryKey), R"(["1.2"])");
        EXPECT_EQ(Logged(LogLevel::Error).size(), logged + 1);
    }
}

TEST_F(InstallationInfoTest, HistoriesWhoseEntriesCannotBePairedAreSetAsideAndNothingIsMadeUp) {
    // Installed with 0.8, updated to 0.8.5 and then to 0.9, on the 6th, 7th and 8th of March; launched on the 10th.
    const char* const threeRuns = "[1772798400,1772884800,1772971200]";
    // The lists pair by position, so their lengths must agree as stored. In the fifth case two
    // versions would be left once the 7 is dropped, matching the two dates, but 0.9 would then get
    // the date of the 7. Launching 0.9 again adds no entry and leaves the first version unknown;
    // 1.0.0 is new and starts a history at 1773144000.
    const struct {
        const char* versions;  // none for a missing key
        const char* firstRuns;
        const char* version;
        std::string_view keptVersions;
        std::string_view keptFirstRuns;
        const char* firstVersion;  // none when none is known
    } cases[] = {
        {"null", threeRuns, "0.9", "[]", "[]", nullptr},
        {"[]", threeRuns, "0.9", "[]", "[]", nullptr},
        {nullptr, threeRuns, "0.9", "[]", "[]", nullptr},
        {R"(["0.8","0.9"])", threeRuns, "1.0.0", R"(["1.0.0"])", "[1773144000]", "1.0.0"},
        {R"(["0.8",7,"0.9"])", "[1772798400,1772884800]", "0.9", "[]", "[]", nullptr},
        {R"(["0.8","0.8.5","0.9"])", "null", "0.9", "[]", "[]", nullptr},
        // A list that cannot be read at all pairs nothing either.
        {"x{", threeRuns, "1.0.0", R"(["1.0.0"])", "[1773144000]", "1.0.0"},
        {R"(["0.8","0.8.5","0.9"])", "[1772798400,", "0.9", "[]", "[]", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("{0} {1} at {2}", c.versions ? c.versions : "(none)", c.firstRuns, c.version));
        PreferenceStore::DeleteAll();
        DataCache::SaveString(InfoProvider::InstalledVersionKey, "0.9");
        if (c.versions) DataCache::SaveString(InfoProvider::VersionHistoryKey, c.versions);
        DataCache::SaveString(InfoProvider::FirstRunHistoryKey, c.firstRuns);
        Clock::SetNow(DateTime(2026, 3, 10, 12));
        const std::size_t logged = Logged(LogLevel::Error).size();
        // The map outlives the launches, and a first version left from an earlier case would hide
        // that none was sent.
        Sent.clear();

        Launch(c.version);
        EXPECT_EQ(DataCache::LoadString(InfoProvider::VersionHistoryKey).value_or("[]"), c.keptVersions);
        EXPECT_EQ(DataCache::LoadString(InfoProvider::FirstRunHistoryKey).value_or("[]"), c.keptFirstRuns);
        EXPECT_EQ(PreferenceStore::HasKey(std::string(InfoProvider::VersionHistoryKey) + ".damaged-1"),
                  c.versions != nullptr);
        EXPECT_EQ(DataCache::LoadString(std::string(InfoProvider::FirstRunHistoryKey) + ".damaged-1"), c.firstRuns)
            << "kept as it was";
        EXPECT_EQ(Sent.contains("first_install_version"), c.firstVersion != nullptr);
        if (c.firstVersion) EXPECT_EQ(Sent["first_install_version"], c.firstVersion);
        EXPECT_GT(Logged(LogLevel::Error).size(), logged) << "in the log";
        EXPECT_THAT(Bus().TryGetHistoryOf<Mediator::LogException>(), SizeIs(1)) << "and to the crash reporter";

        // The repaired lists were saved, so the same version launched again has nothing to report.
        const std::size_t told = Logged(LogLevel::Error).size() + Logged(LogLevel::Warning).size();
        Launch(c.version);
        EXPECT_EQ(Logged(LogLevel::Error).size() + Logged(LogLevel::Warning).size(), told) << "once";
        EXPECT_THAT(Bus().TryGetHistoryOf<Mediator::LogException>(), testing::IsEmpty());
    }
}

// Here the lengths agree, so a bad entry can be dropped together with the one at its position: the
// empty version at index 1 takes 1772884800 with it, and -1 takes 0.9. What is left still pairs,
// and 1.0.0 is added for this launch.
TEST_F(InstallationInfoTest, AnEntryThatCannotBeReadTakesItsPartnerWithIt) {
    // The 6th, 7th and 8th of March; launched on the 10th.
    const struct {
        const char* versions;
        const char* firstRuns;
        std::string_view keptVersions;
        std::string_view keptFirstRuns;
        const char* firstVersion;
    } cases[] = {
        {R"(["0.8","","0.9"])", "[1772798400,1772884800,1772971200]", R"(["0.8","0.9","1.0.0"])",
         "[1772798400,1772971200,1773144000]", "0.8"},
        {R"(["0.8","0.8.5","0.9"])", R"([1772798400,"x",1772971200])", R"(["0.8","0.9","1.0.0"])",
         "[1772798400,1772971200,1773144000]", "0.8"},
        {R"(["","0.9"])", "[1772798400,1772971200]", R"(["0.9","1.0.0"])", "[1772971200,1773144000]", "0.9"},
        {R"(["0.8","0.9"])", "[1772798400,-1]", R"(["0.8","1.0.0"])", "[1772798400,1773144000]", "0.8"},  // before 1970
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.versions);
        PreferenceStore::DeleteAll();
        DataCache::SaveString(InfoProvider::InstalledVersionKey, "0.9");
        DataCache::SaveString(InfoProvider::VersionHistoryKey, c.versions);
        DataCache::SaveString(InfoProvider::FirstRunHistoryKey, c.firstRuns);
        Clock::SetNow(DateTime(2026, 3, 10, 12));

        // The installed version has a key of its own, so the launch is an update from 0.9 even
        // when the history has lost that entry.
        EXPECT_EQ(Launch("1.0.0").LaunchType(), LaunchTypes::Updated);
        EXPECT_EQ(DataCache::LoadString(InfoProvider::VersionHistoryKey), c.keptVersions);
        EXPECT_EQ(DataCache::LoadString(InfoProvider::FirstRunHistoryKey), c.keptFirstRuns);
        EXPECT_EQ(Sent["first_install_version"], c.firstVersion);
        EXPECT_THAT(Bus().TryGetHistoryOf<Mediator::LogException>(), SizeIs(1)) << "the damage is reported";
    }
}

TEST_F(InstallationInfoTest, HistoriesDamagedBothAreRepairedAndReportedOnce) {
    // In the first case position 1 is bad in both lists and goes as one pair; in the second, two
    // versions against three dates cannot be paired, and both lists are emptied.
    const struct {
        const char* versions;
        const char* firstRuns;
        std::string_view repairedVersions;
        std::string_view repairedFirstRuns;
    } cases[] = {
        {R"(["1.2",7])", R"([1772971200,"x"])", R"(["1.2"])", "[1772971200]"},
        {R"(["1.2",7])", R"([1772971200,"x",1772971300])", "[]", "[]"},  // the other's last entry no longer pairs
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.versions);
        PreferenceStore::DeleteAll();
        Clock::SetNow(DateTime(2026, 3, 8, 12));
        // A real launch first stores 1.2 as installed, so the next one is Normal whatever becomes
        // of the histories.
        Launch("1.2");
        DataCache::SaveString(InfoProvider::VersionHistoryKey, c.versions);
        DataCache::SaveString(InfoProvider::FirstRunHistoryKey, c.firstRuns);
        Clock::SetNow(DateTime(2026, 3, 10, 12));

        const std::size_t logged = Logged(LogLevel::Error).size() + Logged(LogLevel::Warning).size();
        EXPECT_EQ(Launch("1.2").LaunchType(), LaunchTypes::Normal);
        EXPECT_GT(Logged(LogLevel::Error).size() + Logged(LogLevel::Warning).size(), logged);
        EXPECT_EQ(DataCache::LoadString(InfoProvider::VersionHistoryKey), c.repairedVersions);
        EXPECT_EQ(DataCache::LoadString(InfoProvider::FirstRunHistoryKey), c.repairedFirstRuns);
        EXPECT_THAT(Bus().TryGetHistoryOf<Mediator::LogException>(), SizeIs(1)) << "the damage is reported";

        const std::size_t reported = Logged(LogLevel::Error).size() + Logged(LogLevel::Warning).size();
        const Info& again = Launch("1.2");
        EXPECT_EQ(Logged(LogLevel::Error).size() + Logged(LogLevel::Warning).size(), reported);
        EXPECT_THAT(Bus().TryGetHistoryOf<Mediator::LogException>(), testing::IsEmpty());
        EXPECT_EQ(again.VersionHistory().size(), c.repairedVersions == "[]" ? 0U : 1U);
    }
}

}  // namespace
