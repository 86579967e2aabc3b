/*
 * Runs the reminders as an app would over several launches: a launch sets the clock and builds the
 * module, a loss of focus makes the plan, and ended rounds lead to the permission prompt. What the
 * module stores outlasts a launch, so a later one goes on from it, and a test can plant stored
 * data before launching. Results are read from the module's saved data, from the lists of the
 * device's notification service and from the analytics properties that were sent.
 */
#include <limits>

#include "core/storage/DataCache.h"
#include "desktop/android/NotificationService.h"
#include "engagement/notifications/LocalNotifications.h"
#include "engagement/notifications/platforms/MockLocalNotificationsPlatform.h"
#include "engine/time/Clock.h"
#include "framework/bus/messages/AnalyticsMessages.h"
#include "framework/bus/messages/SharedMessages.h"
#include "framework/distractions/UserDistractionsModule.h"
#include "platform/Platform.h"
#include "support/ServiceTest.h"

using namespace Tessora::Modules::LocalNotifications;
using namespace TessoraCore;
using namespace testing;
using Notifications::NotificationsConfiguration;
using Platforms::LocalNotificationData;

namespace {

class Reminders : public PhoneServiceTest {
protected:
    /// A new run of the app, on that day of March 2025.
    void Launch(int day = 10, int hour = 15) {
        Prepare(day, hour);
        // Prepare has to come first, because the module is built from the configuration it
        // registers and the queue it publishes. The pointer then stands for the module of the
        // current run.
        _module = &Create<LocalNotifications>(Bus(), Configurations(), Queue());
    }

    void Prepare(int day = 10, int hour = 15) {
        Restart();
        Clock::SetNow(DateTime(2025, 3, day, hour, 0, 0, DateTimeKind::Local));
        // Recording starts before the module exists, since an opening by notification is reported
        // during the launch itself. Each launch starts a new record.
        _properties = &Record<Analytics::UserProperty>();
        Configurations().Register(Configuration);
        Publish<IUserDistractions, UserDistractions::UserDistractionsModule>();
    }

    void Allow() { Profile.Services["NotificationPermission"] = {{"Choice", "Allowed"}}; }
    void LoseFocus() {
        Bus().Send(GlobalEvents::OnApplicationFocus(false));
        RunFrames();
    }
    void EndRounds(int count) {
        // The module counts each of these calls as one ended round.
        for (int i = 0; i < count; ++i) Queue().DistractUser();
        RunFrames();
    }

    LocalNotifications& Module() { return *_module; }
    static const Desktop::NotificationService::Lists& Lists() {
        return Platform::Get<Desktop::NotificationService>().Current();
    }
    static IUserDistractions& Queue() { return *Services::UserDistractions(); }
    static bool IsAsking() { return IsVisible("Allow notifications"); }
    std::vector<std::string> Properties() const {
        std::vector<std::string> texts;
        for (const auto& property : *_properties) texts.push_back(property.Name + "=" + property.Value);
        return texts;
    }

    // Each text is its own index, so the body of a planned reminder shows which one was taken.
    // Changes to this member count from the next launch, when it is registered.
    NotificationsConfiguration Configuration = [] {
        NotificationsConfiguration configuration;
        for (const char* text : {"0", "1", "2", "3", "4"}) configuration.Notifications.push_back({.Message = text});
        return configuration;
    }();

private:
    LocalNotifications* _module = nullptr;
    const std::vector<Analytics::UserProperty>* _properties = nullptr;
};

TEST_F(Reminders, TheFirstLossOfFocusPlansEveryOtherDayAndTheNextRunGoesOnWithTheTexts) {
    Allow();
    Launch(10);
    LoseFocus();

    const NotificationList plan = Module().GetScheduledNotifications();
    ASSERT_EQ(plan.size(), 39u);
    for (std::size_t slot = 0; slot < plan.size(); ++slot) {
        // Slot 0 falls on 11 March, slot 1 on 13 March, and so on to slot 38 on 26 May.
        EXPECT_EQ(plan[slot].ScheduledTime.Date(), DateTime(2025, 3, 11).AddDays(2.0 * static_cast<double>(slot)));
        EXPECT_THAT(plan[slot].ScheduledTime.Hour(), AnyOf(13, 19, 20));
        // The texts go round: slot 7 takes text 2.
        EXPECT_EQ(plan[slot].Body, std::to_string(slot % 5));
    }
    const std::string listed = Module().GetScheduledString();
    // Losing focus again in the same run leaves the plan as it is.
    LoseFocus();
    EXPECT_EQ(Module().GetScheduledString(), listed);

    // By 15:00 on 14 March the slots of the 11th and the 13th have gone by, which leaves 37 of 39.
    Launch(14);
    EXPECT_EQ(Lists().Pending.size(), 37u);
    EXPECT_THAT(Lists().Displayed, IsEmpty());
    LoseFocus();
    // Texts 0 and 1 have had their day, so the stored target is 1, and the new plan opens on 15
    // March with text 2.
    EXPECT_EQ(Module().SavedData().TargetMessageId, 1);
    EXPECT_EQ(Lists().Pending.size(), 39u);
    EXPECT_THAT(Module().GetNextNotification(), MatchesRegex("15.03.2025 ..:..\n2"));
}

TEST_F(Reminders, TheSixthPlanMadeInAnHourMovesThemAllToIt) {
    const auto atThree = Each(Field(&LocalNotificationData::ScheduledTime, Property(&DateTime::Hour, 15)));
    Allow();
    // The pass is also the day of the month, so each one is a new run that adds one to the count
    // of hour 15. Five are not enough to move the plan; the sixth does.
    for (int pass = 1; pass <= 6; ++pass) {
        Launch(pass, 15);
        LoseFocus();
        EXPECT_EQ(Value(Module().GetScheduledNotifications(), atThree), pass == 6) << pass;
    }

    Launch(7, 9);
    // The plan below raises hour 9 to six, level with hour 15. Hour 15 must win although 9 is the
    // smaller number, so the tie isn't settled by the order of the hours.
    Module().SavedData().AppOpenedHourCounter[9] = 5;
    LoseFocus();
    EXPECT_THAT(Module().GetScheduledNotifications(), atThree) << "of two equal counts, the older wins";
}

TEST_F(Reminders, AStoredHourOutsideTheDayCountsForNothing) {
    Allow();
    Data stored;
    // Hour 25 has the higher count and would win if it were looked at. Hour 15 needs just this run
    // to get from five to six.
    stored.AppOpenedHourCounter[25] = 9;
    stored.AppOpenedHourCounter[15] = 5;
    DataCache::SaveData(LocalNotifications::DataSaveId, stored);
    Launch();
    LoseFocus();
    EXPECT_THAT(Module().GetScheduledNotifications(),
                Each(Field(&LocalNotificationData::ScheduledTime, Property(&DateTime::Hour, 15))));
    EXPECT_FALSE(Module().SavedData().AppOpenedHourCounter.contains(25));
}

TEST_F(Reminders, AStoredTargetThatNamesNoTextStartsAtTheFirst) {
    Allow();
    // With five texts the valid targets are 0 to 4. The largest int is here because a plain step
    // to the next text would overflow.
    for (const int target : {38, -7, std::numeric_limits<int>::max()}) {
        DataCache::SaveData(LocalNotifications::DataSaveId, Data{.TargetMessageId = target});
        Launch();
        LoseFocus();
        EXPECT_EQ(Lists().Pending.at(0).Text, "0") << target;
    }
}

TEST_F(Reminders, ACustomOneMakesANewPlanAndIsRecordedOnlyUnderASlotsId) {
    Allow();
    // Without texts the module has no reminders of its own to plan, so the pending list holds the
    // custom ones alone.
    Configuration.Notifications.clear();
    Configuration.ExtraSmallIcons = {{"trophy", "icons/trophy"}};
    Launch();
    LoseFocus();
    // The id doubles as the number of days ahead: from 10 March at 15:00, id 5 falls on 15 March
    // at 15:00.
    const auto add = [this](int id, const std::string& icon, const std::string& title) {
        Module().ScheduleNotificationIn(TimeSpan::FromDays(id), id, "text", icon, icon, title, 0,
                                        NotificationScheduleType::SpecificTime);
    };
    add(100, "unknown", "Mine");
    add(5, "trophy", "");
    add(6, "", "");
    // Id 7 was never scheduled; naming it must not keep id 6 from being removed.
    Module().ClearCustomScheduledNotificationsWithIds({6, 7});
    LoseFocus();

    const auto& pending = Lists().Pending;
    ASSERT_EQ(pending.size(), 2u);
    // The pending list goes by time, so id 5 comes before id 100 although it was added later. Its
    // empty title is replaced by the default one.
    EXPECT_EQ(pending[0].Title, "local_notification_title");
    EXPECT_EQ(pending[0].SmallIcon, "trophy");
    // "trophy" is configured as a small icon only, so as a large one it gives way to the default.
    EXPECT_EQ(pending[0].LargeIcon, "app_notification_icon_large");
    EXPECT_EQ(pending[1].Title, "Mine");
    EXPECT_EQ(pending[1].SmallIcon, "app_notification_icon_small");
    EXPECT_THAT(Module().GetNextNotification(), StartsWith("15.03.2025 15:00"));
    // Id 100 lies beyond the 39 slots of a plan: the device has it, but the saved data doesn't.
    EXPECT_THAT(Module().SavedData().ScheduledNotifications, ElementsAre(Field(&Notification::MessageId, 5)));
}

TEST_F(Reminders, AnOpeningIsCountedOnceAndWithoutThePermissionNothingIsPlanned) {
    // The profile makes every launch of this test look as if a tap on notification 4 had opened
    // the app.
    Profile.Services["Notifications"] = {{"OpenedBy", {{"Id", 4}}}};
    Launch();
    LoseFocus();
    LoseFocus();
    EXPECT_THAT(Properties(), ElementsAre("tk_open_app_by_notif=1"));
    // The permission was not given here, so neither a plan nor a count of the hour comes from
    // losing focus.
    EXPECT_THAT(Lists().Pending, IsEmpty());
    EXPECT_TRUE(Module().SavedData().AppOpenedHourCounter.empty());

    Launch();
    EXPECT_THAT(Properties(), ElementsAre("tk_open_app_by_notif=2"));
}

TEST_F(Reminders, AStoredCountOfOpeningsBelowZeroStartsFromZero) {
    Profile.Services["Notifications"] = {{"OpenedBy", {{"Id", 4}}}};
    // Adding one to the stored value would report 0; the count has to restart and report 1.
    DataCache::SaveData(LocalNotifications::DataSaveId, Data{.CountOfOpenAppByNotification = -1});
    Launch();
    EXPECT_THAT(Properties(), ElementsAre("tk_open_app_by_notif=1"));
}

TEST_F(Reminders, ACountOfRoundsBelowNoneIsSetAsideAndTheCountStartsAgain) {
    // From API level 33 on, Android asks the user before an app may post notifications.
    Profile.ApiLevel = 33;
    // Counting up from here would never reach the seventh round in practice. The prompt must come
    // after seven rounds as if nothing had been stored, and the damaged value is kept under
    // another name.
    DataCache::SaveInt("notifications_endround_events", std::numeric_limits<int>::min());
    Launch();
    EndRounds(6);
    EXPECT_FALSE(IsAsking());
    EndRounds(1);
    EXPECT_TRUE(IsAsking());
    EXPECT_TRUE(DataCache::HasData("notifications_endround_events.damaged-1"));
}

TEST_F(Reminders, TheRequestComesAtTheSeventhRoundAndItsAnswerIsReported) {
    const struct {
        std::string_view answer;
        std::vector<std::string> properties;
        PermissionStatus status;
    } cases[] = {
        {"Allow notifications", {"tk_notif_permission=True"}, PermissionStatus::Allowed},
        {"Don't allow", {"tk_notif_permission=False"}, PermissionStatus::Denied},
        {"Don't ask again", {}, PermissionStatus::NotRequested},
    };
    Profile.ApiLevel = 33;
    int day = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // The stored answer and the device's lists would carry over from the case before, so both
        // are removed to make the device one that was never asked.
        std::filesystem::remove(Device().Folder.DeviceFiles() / "notification-permission.json");
        std::filesystem::remove(Device().Folder.DeviceFiles() / "notifications.json");
        DataCache::SaveInt("notifications_endround_events", 0);
        // Each launch gets a day of its own, so no case is held back by a request made earlier on
        // the same day.
        Launch(++day);
        EndRounds(6);
        EXPECT_FALSE(IsAsking());
        EndRounds(1);
        Tap(c.answer);

        // The count is left one short of seven, which lets a request that was put aside return
        // after a single round.
        EXPECT_EQ(DataCache::GetInt("notifications_endround_events"), 6);
        EXPECT_EQ(Properties(), c.properties);
        EXPECT_EQ(Lists().Channels.size(), c.status == PermissionStatus::Allowed ? 1u : 0u);
        Launch(++day);
        EXPECT_EQ(Module().DevicePlatform().PermissionStatus(), c.status);
        // Every answer is final, even "Don't ask again", which leaves the status at NotRequested:
        // a later day and seven more rounds bring no prompt.
        EndRounds(7);
        EXPECT_FALSE(IsAsking());
    }
}

TEST_F(Reminders, ARequestThatWasPutAsideReturnsOnALaterDay) {
    Launch(10);
    EndRounds(7);
    // Back closes the prompt without an answer, so the request is only put off.
    PressKey(Key::Back);

    Launch(10, 23);
    EndRounds(3);
    EXPECT_FALSE(IsAsking());

    // Only nine hours have passed since the first request, but the date has changed: the calendar
    // day counts, not a span of 24 hours.
    Launch(11, 0);
    EndRounds(1);
    EXPECT_TRUE(IsAsking());
}

TEST_F(Reminders, BeforeAndroid13NothingIsAskedAndTheSystemsSwitchDecides) {
    // API level 32 is the last one without a runtime permission for notifications, so the module
    // has it from the start and makes its channel at launch.
    Profile.ApiLevel = 32;
    Launch();
    EXPECT_TRUE(Module().HasPermission());
    EXPECT_THAT(Lists().Channels, ElementsAre("game_channel0"));

    Profile.Services["NotificationPermission"] = {{"Choice", "DeniedForGood"}};
    Launch();
    // Eight rounds are more than the seven that bring the prompt from level 33 on, and still no
    // request reaches the permissions journal.
    EndRounds(8);
    EXPECT_EQ(Module().DevicePlatform().PermissionStatus(), PermissionStatus::Denied);
    EXPECT_THAT(JournalOf("permissions"), IsEmpty());
}

TEST_F(Reminders, OnlyAnAppThatHandlesThePromptItselfMayTriggerIt) {
    Configuration.RoundsPlayedBeforePermissionRequest = 1;
    Launch();
    Module().TriggerEvent();
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("but event triggered manually")));

    Configuration.AreNotificationsHandledManually = true;
    Launch();
    // With the prompt in the app's hands the round count no longer brings it up, although one
    // round is the configured number; TriggerEvent does.
    EndRounds(1);
    EXPECT_FALSE(IsAsking());
    Module().TriggerEvent();
    RunFrames();
    Tap("Allow notifications");
    EXPECT_THAT(Properties(), ElementsAre("tk_notif_permission=True"));
}

TEST_F(Reminders, ADeviceThatFailsIsReportedAndThePlanGoesAsFarAsItCan) {
    // Clearing fails every time, but scheduling fails for id 3 alone; the other ids go through to
    // the mock.
    struct FailingPlatform : Platforms::MockLocalNotificationsPlatform {
        void UnscheduleAll() override { throw std::runtime_error("no"); }
        void ScheduleNotification(const LocalNotificationData& notification) override {
            if (notification.Id == 3) throw std::runtime_error("full");
            MockLocalNotificationsPlatform::ScheduleNotification(notification);
        }
    };
    struct OnFailingDevice : LocalNotifications {
        OnFailingDevice(IMediator& bus, IConfigurationManager& configurations, IUserDistractions& queue)
            : LocalNotifications(bus, configurations, queue, std::make_unique<FailingPlatform>()) {}
    };
    // Launch would build the ordinary module, so the test prepares the run and creates its own on
    // the failing device.
    Prepare();
    const auto& reports = Record<Mediator::LogException>();
    auto& module = Create<OnFailingDevice>(Bus(), Configurations(), Queue());
    // The handler cuts the plan from 39 reminders to ten before they are handed to the device.
    module.OnFinalNotificationListBeforeEnqueueing.Add([](NotificationList& plan) { plan.resize(10); });

    LoseFocus();

    ASSERT_EQ(reports.size(), 2u);
    EXPECT_THAT(MessageOf(reports[0].Exception), HasSubstr("Couldn't clear scheduled notifications"));
    // The failed clearing doesn't stop the scheduling. Ids 0, 1 and 2 get through, id 3 fails, and
    // the rest are not tried; otherwise nine would be scheduled, not three.
    EXPECT_THAT(MessageOf(reports[1].Exception), HasSubstr("Failed to schedule, 3 out of 10 notifications"));
    EXPECT_EQ(module.GetScheduledNotifications().size(), 3u);
}

}  // namespace
