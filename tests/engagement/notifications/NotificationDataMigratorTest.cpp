/*
 * Checks how a notification record is loaded when it may sit under an old key, be damaged or be
 * absent. The tests write raw text to the DataCache, load it through Loaded() and compare the
 * re-serialized record as exact text, so member order and defaults count as well. The old-key test
 * also checks that the old text is gone after the load and which lines reached the crash reporter.
 */
#include "core/storage/DataCache.h"
#include "engagement/notifications/storage/NotificationDataMigrator.h"
#include "platform/Platform.h"
#include "support/EngineTest.h"
#include "support/FakeCrashReporter.h"

using Tessora::Modules::LocalNotifications::Migrators::NotificationDataMigrator;

namespace {

using NotificationMigration = EngineTest;

constexpr std::string_view OldKey = "local_notofications";
constexpr std::string_view NewRecord =
    R"({"AppOpenedHourCounter":{},"ScheduledNotifications":[],"TargetMessageId":-1,"CountOfOpenAppByNotification":0})";

std::string Loaded() {
    return DataCache::Serialize(NotificationDataMigrator::LoadData("current"));
}

TEST_F(NotificationMigration, AnOldRecordWinsAndGivesUpOnlyWhatCannotBeRead) {
    // In the first case the time ends in 0000001, a single 100 ns tick, which must survive as the
    // last 1 of FireTime. The unknown roundsPlayed is dropped there without a report.
    const struct {
        std::string_view old;
        std::string_view loaded;
        // Left out where no report is expected. Two bad spots in one text, such as "soon" and 7,
        // still give one line.
        std::vector<std::string> told = {};
    } cases[] = {
        {R"({"AppOpenedHourCounter":[{"Key":19,"Value":2},{"Key":8,"Value":1}],"targetMessageId":3,"roundsPlayed":9,
             "scheduledNotifications":[{"messageId":4,"time":"2025-03-11T19:10:00.0000001"}],
             "countOfOpenAppByNotification":7})",
         R"({"AppOpenedHourCounter":[{"Key":19,"Value":2},{"Key":8,"Value":1}],)"
         R"("ScheduledNotifications":[{"MessageId":4,"FireTime":638773170000000001}],)"
         R"("TargetMessageId":3,"CountOfOpenAppByNotification":7})"},
        // The entry keeps what reads, and its time takes its default.
        {R"({"AppOpenedHourCounter":{},"scheduledNotifications":[{"time":"soon"},7],"countOfOpenAppByNotification":7})",
         R"({"AppOpenedHourCounter":{},"ScheduledNotifications":[{"MessageId":0,"FireTime":0}],"TargetMessageId":-1,)"
         R"("CountOfOpenAppByNotification":7})",
         {"LN data fixed when deserializing"}},
        {R"({"scheduledNotifications":{"messageId":4},"targetMessageId":3})",
         R"({"AppOpenedHourCounter":{},"ScheduledNotifications":[],"TargetMessageId":3,"CountOfOpenAppByNotification":0})",
         {"LN data fixed when deserializing"}},
        {"{", NewRecord, {"LN data fixed after deserializing"}},
        {"", NewRecord, {"LN data fixed after deserializing"}},  // an empty text is damage like any other
    };
    // A readable current record is in place, yet even the broken old texts load as -1 and not as
    // this 30.
    DataCache::SaveString("current", R"({"TargetMessageId":30})");
    for (const auto& c : cases) {
        // A new reporter keeps Lines from adding up over the cases. The old text has to be saved
        // again too, since the load removes it.
        const auto reporter = std::make_shared<FakeCrashReporter>();
        Platform::Install<Platform::ICrashReporter>(reporter);
        DataCache::SaveString(OldKey, c.old);
        EXPECT_EQ(Loaded(), c.loaded);
        EXPECT_FALSE(DataCache::HasData(OldKey));
        EXPECT_EQ(reporter->Lines, c.told) << c.old;
    }
}

TEST_F(NotificationMigration, AnHourThatCannotBeReadLosesOnlyItself) {
    // Hours 19 and 20 survive. The others fall to a key that is text, a missing value, a bare 7,
    // an hour of 25 and a count of 0.
    DataCache::SaveString("current", R"({"AppOpenedHourCounter":[{"Key":19,"Value":6},{"Key":"x","Value":1},{"Key":8},7,
                                         {"Key":25,"Value":9},{"Key":7,"Value":0},{"Key":20,"Value":2}],"TargetMessageId":3})");
    EXPECT_EQ(Loaded(), R"({"AppOpenedHourCounter":[{"Key":19,"Value":6},{"Key":20,"Value":2}],)"
                        R"("ScheduledNotifications":[],"TargetMessageId":3,"CountOfOpenAppByNotification":0})");
}

TEST_F(NotificationMigration, AMissingOrDamagedRecordIsANewOne) {
    // Has to run before the loop, while nothing is stored under "current".
    EXPECT_EQ(Loaded(), NewRecord);
    for (const auto* damaged : {"", "[1", R"({"ScheduledNotifications":[{"FireTime":4611686018427387903}]})"}) {
        DataCache::SaveString("current", damaged);
        EXPECT_EQ(Loaded(), NewRecord) << damaged;
    }
}

}  // namespace
