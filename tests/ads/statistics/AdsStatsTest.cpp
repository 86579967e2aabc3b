/*
 * Sends ad messages over the bus and checks the totals AdsStats keeps, both through its getters
 * and in the DataCache values behind them. Relaunch() stands for a new start of the game: it
 * restarts the fixture and builds a fresh AdsStats, so a count seen afterwards has come through
 * storage. Old files and old keys must therefore be in place before Relaunch(), because loading
 * and migration have already happened when it returns.
 */
#include "ads/statistics/AdsStats.h"
#include "ads/statistics/ios/AdsStatsMigrator.h"
#include "base/Files.h"
#include "core/storage/DataCache.h"
#include "engine/storage/PreferenceFile.h"
#include "framework/bus/messages/SharedMessages.h"
#include "framework/configuration/IosConfiguration.h"
#include "framework/contracts/ads/AdMessages.h"
#include "support/FileSizeLimit.h"
#include "support/ServiceTest.h"

namespace Tessora::Modules::Advertisement {
namespace {

using namespace TessoraCore::Ads;
using enum AdType;
using TessoraCore::Mediator::LogException;
using testing::StartsWith;

class AdsStatsTest : public PhoneServiceTest {  // with the phone, which tells the player of a full disk
protected:
    AdsStats& Relaunch() {
        Restart();
        // Recording starts after the restart and before AdsStats is built, so exceptions logged
        // while it loads are caught.
        Errors = &Record<LogException>();
        return Create<AdsStats>(Bus());
    }

    static std::filesystem::path File(std::string_view name) { return Application::Facts().PersistentDataPath / name; }

    // Belongs to the latest launch and is null until Relaunch() has run, so tests read it only
    // afterwards.
    const std::vector<LogException>* Errors = nullptr;
};

TEST_F(AdsStatsTest, CountsEachMessageAndGoesOnAtTheNextLaunch) {
    EXPECT_EQ(Relaunch().GetSuccessShowRatioOfAllAds(), 0);
    EXPECT_EQ(DataCache::LoadString("impressions_data_v3"), "{}");
    EXPECT_EQ(DataCache::GetInt("AdsStatsVersion"), 3);

    for (int i = 0; i < 4; ++i) Bus().Send(DesiredImpression{Interstitial});
    for (const AdType type : {Interstitial, Interstitial, Interstitial, Footer}) Bus().Send(AdOpened{type});
    for (const bool wasRewarded : {true, false, false}) Bus().Send(RewardedAdClosed{wasRewarded});
    for (const int micros : {1'500'000, 250'000}) Bus().Send(AdPaid(Footer, micros, "", "", "USD"));
    Bus().Send(AdLoaded{Mrec, "", ""});
    Bus().Send(AdClicked{Rewarded});
    // Only the start is compared, which leaves the type name that follows open. Types without an
    // impression are still written, as 0.
    EXPECT_THAT(*DataCache::LoadString("impressions_data_v3"),
                StartsWith(R"({"Footer":1,"Mrec":0,"Interstitial":3,"Rewarded":0,"$type":)"));
    EXPECT_THAT(*DataCache::LoadString("cumulative_ltv"), StartsWith(R"({"$content":1750000,"$type":)"));

    AdsStats& stats = Relaunch();
    // Three interstitials opened out of four desired give 0.75. The footer was opened once but
    // never desired, and that gives 0 instead of a division by zero. Over all types, 3 + 1 opened
    // against 4 desired gives 1.
    EXPECT_EQ(stats.GetSuccessShowRatioOfAdType(Interstitial), 0.75f);
    EXPECT_EQ(stats.GetSuccessShowRatioOfAdType(Footer), 0);
    EXPECT_EQ(stats.GetSuccessShowRatioOfAllAds(), 1);
    EXPECT_EQ(stats.CumulativeLtv(), 1'750'000);
    EXPECT_EQ(stats.UserRewardedCount(), 1);
    EXPECT_EQ(stats.UserCancelledRewardedCount(), 2);
    EXPECT_EQ(stats.GetLoadedAdCount(Mrec), 1);
    EXPECT_EQ(stats.GetClicksOfAdType(Rewarded), 1);

    stats.ResetShowRatioOfAdType(Interstitial);
    // The reset has to survive a launch too: the three interstitials are gone and the one footer
    // is left.
    EXPECT_EQ(Relaunch().GetImpressionsOfAllAds(), 1);
}

TEST_F(AdsStatsTest, DamagedValuesCountAsZero) {
    // One value is cut off and the other is valid JSON of the wrong shape. Both read as zero, but
    // only one exception is logged between them.
    DataCache::SaveString("clicks_data", "{");
    DataCache::SaveString("cumulative_ltv", "[]");
    const AdsStats& stats = Relaunch();
    EXPECT_EQ(stats.GetClicksOfAdType(Footer), 0);
    EXPECT_EQ(stats.CumulativeLtv(), 0);
    EXPECT_EQ(Errors->size(), 1U);
}

TEST_F(AdsStatsTest, ACountOrSumThatCannotBeCountsAsZeroAndIsToldOnce) {
    // A bad entry costs only itself: Footer's -1 becomes 0 while Mrec keeps its 2. The sum is the
    // largest signed 64-bit number, to which no further payment could be added without overflow.
    DataCache::SaveString("clicks_data", R"({"Footer":-1,"Mrec":2})");
    DataCache::SaveString("user_rewarded_count", R"({"$content":-1})");
    DataCache::SaveString("cumulative_ltv", R"({"$content":9223372036854775807})");
    const auto told = [this] { return Logged(LogLevel::Warning).size(); };
    const AdsStats& stats = Relaunch();
    EXPECT_EQ(stats.GetClicksOfAdType(Footer), 0);
    EXPECT_EQ(stats.GetClicksOfAdType(Mrec), 2);
    EXPECT_EQ(stats.UserRewardedCount(), 0);
    EXPECT_EQ(stats.CumulativeLtv(), 0);
    const auto toldOnce = told();
    EXPECT_EQ(toldOnce, 3U);

    // A second launch must leave the number of warnings at three.
    Relaunch();
    EXPECT_EQ(told(), toldOnce);
}

TEST_F(AdsStatsTest, MigratesAnOldFileBeforeAnOldKey) {
    // The file pairs keys and values by index, with ad types as numbers: 0 is Interstitial with 5
    // and 3 is Footer with 2. The 99 under the old key must lose to this 5, while impressions,
    // which have no old file here, come from their old key with its former type names.
    WriteFile(File("desiredImpressionsData.json"), R"({"keys":[0,3],"values":[5,2]})");
    DataCache::SaveString("desired_impressions_data", R"({"Interstitial":99})");
    DataCache::SaveString("impressions_data", R"({"RewardedVideo":4,"MediumRect":1})");
    Relaunch();
    EXPECT_EQ(DataCache::LoadString("desired_impressions_data_v3"), R"({"Footer":2,"Interstitial":5})");
    EXPECT_EQ(DataCache::LoadString("impressions_data_v3"), R"({"Mrec":1,"Rewarded":4})");
    EXPECT_FALSE(exists(File("desiredImpressionsData.json")));
    EXPECT_FALSE(DataCache::HasData("desired_impressions_data") || DataCache::HasData("impressions_data"));
}

TEST_F(AdsStatsTest, ALinkInThePlaceOfAnOldFileIsPassedOverAndGoesWithTheOldFiles) {
    const std::filesystem::path others = File("others.json");
    WriteFile(others, R"({"keys":[0],"values":[9]})");
    std::filesystem::create_symlink(others, File("desiredImpressionsData.json"));
    // The first link leads to a readable file whose 9 must not be counted, the second leads
    // nowhere.
    std::filesystem::create_symlink(File("nowhere"), File("impressionsData.json"));
    DataCache::SaveString("impressions_data", R"({"RewardedVideo":4})");
    Relaunch();
    EXPECT_EQ(DataCache::GetInt("AdsStatsVersion"), 3) << "migrated";
    EXPECT_EQ(DataCache::LoadString("impressions_data_v3"), R"({"Rewarded":4})");
    EXPECT_EQ(DataCache::LoadString("desired_impressions_data_v3").value_or("{}"), "{}");
    for (const char* name : {"desiredImpressionsData.json", "impressionsData.json"}) {
        // symlink_status looks at the link itself. A plain exists() follows it and would report
        // the dangling one as absent even if it were still there.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(File(name)))) << name;
    }
    EXPECT_EQ(ReadFile(others), R"({"keys":[0],"values":[9]})");
}

TEST_F(AdsStatsTest, AnOldFileGoesOnlyOnceItsCountsAreOnDisk) {
    WriteFile(File("impressionsData.json"), R"({"keys":[0],"values":[5]})");
    {
        // While this lives no file can grow, so the migrated counts cannot reach the disk during
        // this launch.
        const FileSizeLimit full(0);
        Relaunch();
    }
    EXPECT_TRUE(exists(File("impressionsData.json")));
    // Worked out before Quit(), because File() asks Application for the folder.
    const auto file = File("impressionsData.json");
    Quit();
    EXPECT_EQ(PreferenceFile(Options.App.PreferencesPath).Read().count("impressions_data_v3"), 1U);
    EXPECT_TRUE(exists(file));

    // The file outlived the quit that saved its counts, so this launch meets both. The result must
    // be 5, not 10, and now the file may go.
    EXPECT_EQ(Relaunch().GetImpressionsOfAdType(Interstitial), 5);
    EXPECT_FALSE(exists(File("impressionsData.json")));
}

TEST_F(AdsStatsTest, AMigrationThatKeepsFailingLosesNothingCountedSince) {
    int launches = 0;
    // In turn: no JSON at all, a key without a value, the same key twice, and a number that is no
    // ad type.
    for (const auto* damaged : {"nonsense", R"({"keys":[0],"values":[]})", R"({"keys":[1,1],"values":[1,2]})",
                                R"({"keys":[7],"values":[1]})"}) {
        WriteFile(File("impressionsData.json"), damaged);
        // The count grows by one after each check, so the launches must see 0, 1, 2 and 3. The
        // version staying at 0 is what makes the next launch try the migration again.
        EXPECT_EQ(Relaunch().GetDesiredImpressionsOfAdType(Rewarded), launches++) << damaged;
        EXPECT_EQ(Errors->size(), 1U) << damaged;
        EXPECT_EQ(DataCache::GetInt("AdsStatsVersion"), 0);
        Bus().Send(DesiredImpression{Rewarded});
    }
}

TEST_F(AdsStatsTest, TheNativeIosCountsAreTakenOverOnceAndOnlyWhenEnabled) {
    AdsStats& stats = Relaunch();
    auto& ios = Configure<TessoraCore::CoreConfigurations::IosConfiguration>();
    const auto showTwoAndMigrate = [&] {
        for (const AdType type : {Footer, Interstitial}) Bus().Send(AdOpened{type});
        Create<Migration::AdsStatsMigrator>(stats, Configurations());
        return stats.GetImpressionsOfAllAds();
    };
    // With migration off, the two ads just shown stand. The second call has four shown in total
    // but ends at 2, so the takeover dropped the interstitials. The third adds its two and reaches
    // 4, which a repeated takeover would have prevented.
    EXPECT_EQ(showTwoAndMigrate(), 2);
    ios.IsMigrationEnabled = true;
    EXPECT_EQ(showTwoAndMigrate(), 2);  // the footer's; the native store has no interstitials
    EXPECT_EQ(showTwoAndMigrate(), 4);
}

}  // namespace
}  // namespace Tessora::Modules::Advertisement
