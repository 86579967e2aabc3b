#include "analytics/customevents/ios/CustomEventsIosMigrator.h"
#include "analytics/customevents/ios/MockiOSPrefsSystem.h"
#include "analytics/customevents/obsolete/Converter.h"
#include "base/Files.h"
#include "engine/storage/PreferenceStore.h"
#include "support/ServiceTest.h"

namespace {

using namespace Tessora::CustomEvents;
using iOSNativeMigration::MockiOSPrefsSystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class ConverterTest : public ServiceTest {
protected:
    void Store(std::string_view conditions, std::string_view events,
               std::string_view installed = "3/1/2020 9:30:00 AM") {
        WriteFile(Options.App.PersistentDataPath / "conditions.et", conditions);
        WriteFile(Options.App.PersistentDataPath / "events.et", events);
        PreferenceStore::SetString("PrefsTimeDayInstallationCustomEvents", installed);
    }
};

TEST_F(ConverterTest, FiredRulesCountersAndDatesAreCarriedOver) {
    EXPECT_FALSE(Converter::HasToBeConverted());
    Store(R"({"keys": [{"name": "Keen", "conditions": [{"values": [{"metric": 3, "minValue": 5}]}],
                        "limit": {"metric": 6, "maxValue": 2}},
                       {"name": "keen"}, {"name": "keen"}, {"name": "unmet"}],
              "values": [false, true, true, false]})",
          R"({"keys": [0, 4], "values": [7, 300]})");
    ASSERT_TRUE(Converter::HasToBeConverted());

    const auto record = Converter::ConvertToTheLatestVersion().value();
    EXPECT_THAT(record.TriggeredConditions, ElementsAre("keen"));
    EXPECT_THAT(record.Events,
                ElementsAre(Pair(CustomEventTrigger::EndGame, 7), Pair(CustomEventTrigger::SecondsPlayed, 300)));
    EXPECT_EQ(record.InstalationDate.ToLocalTime(), DateTime(2020, 3, 1, 9, 30));

    const auto rules = Converter::ConvertConditions();
    ASSERT_EQ(rules.size(), 2u);
    const auto& [keen, hasFired] = *rules.begin();
    EXPECT_TRUE(hasFired);
    EXPECT_EQ(keen.Limit.value().Metric, Metric::DaysAfterInstall);
    EXPECT_EQ(keen.Conditions.at(0).at(0).MinValue, 5);

    CustomEventLib::SaveData(record);
    EXPECT_FALSE(Converter::HasToBeConverted());
    Converter::ClearObsoletData();
    EXPECT_FALSE(Converter::HasObsoleteData());
    EXPECT_TRUE(Converter::ConvertConditions().empty());
}

TEST_F(ConverterTest, UnreadableFilesAreEmptyAndAnUnreadableDateGivesNoRecord) {
    Store(R"({"keys": [{"name": "keen"}], "values": []})", "[");
    EXPECT_TRUE(Converter::ConvertToTheLatestVersion().value().Events.empty());
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("Could not load Conditions File", "Could not load Event File"));

    Store("{}", "{}", "yesterday");
    EXPECT_FALSE(Converter::ConvertToTheLatestVersion());
}

class IosMigrationTest : public ServiceTest {
protected:
    void OnEngineStarted() override {
        ServiceTest::OnEngineStarted();
        Library = &Create<CustomEventLib>(Remote(), Bus(), Create<Tessora::Modules::Advertisement::AdsStats>(Bus()));
        CustomEventsIosMigrator::Initialize(*Library);
        Migrator = CustomEventsIosMigrator::Instance();
    }

    CustomEventLib* Library = nullptr;
    CustomEventsIosMigrator* Migrator = nullptr;
    std::shared_ptr<MockiOSPrefsSystem> Source = std::make_shared<MockiOSPrefsSystem>();
};

TEST_F(IosMigrationTest, TheOlderAppsValuesMoveOnce) {
    Migrator->Migrate(false, false);
    EXPECT_FALSE(Migrator->HasMigrated());

    CustomEventsIosMigrator::SetPreferencesSystem(Source);
    EXPECT_THAT(Migrator->GetStateString(), HasSubstr("NUM_OPENS_KEY (TKApStNOK): present, 24"));
    Library->Data().TriggeredConditions = {"third_day"};
    Migrator->Migrate(false, false);
    Migrator->Migrate(false, false);
    EXPECT_EQ(Library->TotalDailySessions(), 10);
    EXPECT_EQ(Library->TotalMinutesPlayed(), 30);
    EXPECT_EQ(Library->Data().InstalationDate, DateTime(2019, 9, 1, 12));
    EXPECT_EQ(Library->Data().DailySessionTimeStamp, DateTime(2019, 9, 18));
    EXPECT_THAT(Library->Data().TriggeredConditions, ElementsAre("third_day", "first_game"));

    // The first of these adds the counts again, and takes them out of the source.
    Migrator->Migrate(true, true);
    Migrator->Migrate(true, true);
    EXPECT_EQ(Library->TotalMinutesPlayed(), 60);
}

TEST_F(IosMigrationTest, BadValuesAreSkippedAndTheRestMoves) {
    Source->InjectData(
        {{"TKApStNOK", true}, {"TKApStNGFK", 4}, {"TKApStIDk", 1e300}, {"TKApStLDOk", std::string("soon")}});
    CustomEventsIosMigrator::SetPreferencesSystem(Source);
    Migrator->Migrate(true, false);
    EXPECT_TRUE(Migrator->HasMigrated());
    EXPECT_EQ(Library->TotalEndGame(), 4);
    EXPECT_EQ(Library->NumDaysSinceInstallation(), 0);
}

}  // namespace
