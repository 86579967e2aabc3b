/*
 * Opens the reminder's controller on simulated days after installation and checks when its popup,
 * its dot and its settings row may show. Each launch moves the clock and builds a new controller,
 * so one launch reaches the next only through the DataCache. CanShowPopup is more than a question:
 * a granted popup is stored with its count and day, so the order of calls matters.
 */
#include "core/storage/DataCache.h"
#include "privacy/reminder/Controller.h"
#include "support/ServiceTest.h"

namespace Tessora::Modules::PersonalizedAdsReminder {
namespace {

using enum TessoraCore::Att::AttStatus;
using testing::ElementsAre;

struct FakeAtt final : TessoraCore::Att::IAtt {
    TessoraCore::Att::AttStatus CurrentAttStatus() const override { return Status; }
    std::string ProviderVersion() const override { return {}; }
    bool IsAttAnswered() const override { return true; }

    TessoraCore::Att::AttStatus Status = Declined;
};

class ReminderScheduleTest : public ServiceTest {
protected:
    /// As the app does at each launch: with nothing but the stored record to go by.
    Controller::Controller& OpenOnDay(int day, int hour = 12) {
        Clock::SetNow(Installed.AddDays(day).AddHours(hour));
        Data::PersonalizedAdsData data;
        data.IsEnabled = true;
        return Create<Controller::Controller>(Att, Remote(), data, Installed);
    }

    // Even days open at 23:00 and odd ones at 0:00, so days 4 and 5 are one hour apart but days 5
    // and 6 are 47. Only a schedule that counts calendar days gives the expected lists.
    std::vector<int> DaysWithAPopup(int firstDay, int lastDay) {
        std::vector<int> days;
        for (int day = firstDay; day <= lastDay; ++day) {
            if (OpenOnDay(day, day % 2 == 0 ? 23 : 0).CanShowPopup()) days.push_back(day);
        }
        return days;
    }

    const DateTime Installed{2026, 3, 25, 0, 0, 0, DateTimeKind::Local};
    FakeAtt Att;
};

TEST_F(ReminderScheduleTest, TenRemindersComeOnTheirDays) {
    // The gaps are 5, 5, 15 and 20 days, then 50 six times. Another 50 would fall on day 395, so
    // running to 420 shows that the tenth is the last.
    EXPECT_THAT(DaysWithAPopup(0, 420), ElementsAre(5, 10, 25, 45, 95, 145, 195, 245, 295, 345));
}

TEST_F(ReminderScheduleTest, ALateReminderCountsOnceAndItsDotLastsTheDay) {
    EXPECT_FALSE(OpenOnDay(0).CanShowIndicator());
    EXPECT_TRUE(OpenOnDay(12).CanShowIndicator());
    EXPECT_FALSE(DataCache::HasData("DayReminderDataKey"));
    EXPECT_TRUE(OpenOnDay(12).CanShowPopup());
    EXPECT_EQ(DataCache::LoadString("DayReminderDataKey"),
              fmt::format(R"({{"PopupShownCount":1,"LastPopupShownTime":{}}})", Installed.AddDays(12).ToUnixSeconds()));
    EXPECT_TRUE(OpenOnDay(12, 23).CanShowIndicator());
    EXPECT_FALSE(OpenOnDay(13, 0).CanShowIndicator());
    // The second gap, 5 days, runs from the day the popup really came: 12 + 5 = 17.
    EXPECT_THAT(DaysWithAPopup(12, 20), ElementsAre(17));
}

TEST_F(ReminderScheduleTest, OnlyARefusalBringsThePopupAndTheRow) {
    const struct {
        TessoraCore::Att::AttStatus status;
        bool dot, rowAndPopup;
    } cases[] = {
        {Accepted, false, false}, {NotDetermined, true, false}, {Disabled, true, false}, {Declined, true, true}};
    for (const auto& c : cases) {
        Att.Status = c.status;
        auto& controller = OpenOnDay(5);
        EXPECT_EQ(controller.CanShowIndicator(), c.dot) << ToText(c.status);
        EXPECT_EQ(controller.CanShowSettingButton(), c.rowAndPopup) << ToText(c.status);
        EXPECT_EQ(controller.CanShowPopup(), c.rowAndPopup) << ToText(c.status);
    }
}

TEST_F(ReminderScheduleTest, ARemoteRecordReplacesTheScheduleAndTheSwitch) {
    Remote().Values["PersonalizedAdsReminderData"] = R"({"IsEnabled": true, "ReminderDaysIndexes": [1, 2]})";
    // The numbers are gaps, not days: 1, then 1 + 2 = 3, and then the list is used up.
    EXPECT_THAT(DaysWithAPopup(0, 20), ElementsAre(1, 3));

    Remote().Values.clear();
    // Two popups are stored, the last on day 3, so the built-in third gap of 15 ended on day 18.
    auto& controller = OpenOnDay(30);
    EXPECT_TRUE(controller.CanShowIndicator());
    Remote().Values["PersonalizedAdsReminderData"] = R"({"IsEnabled": false})";
    Remote().EndFetch();
    EXPECT_FALSE(controller.CanShowIndicator() || controller.CanShowPopup());
    EXPECT_TRUE(controller.CanShowSettingButton());
}

TEST_F(ReminderScheduleTest, ARecordFromAnotherTimeZoneKeepsItsDayAndADamagedOneStartsAfresh) {
    const auto store = [](int count, std::int64_t seconds) {
        DataCache::SaveData("DayReminderDataKey", Data::PopupTrackingInfo::Stored{count, seconds});
    };
    // Six hours before day 5 is 18:00 on day 4, yet both records must count as day 5, with the
    // next popup on day 10.
    for (const int hours : {-6, 6}) {
        store(1, Installed.AddDays(5).AddHours(hours).ToUnixSeconds());
        EXPECT_THAT(DaysWithAPopup(5, 12), ElementsAre(10));
    }
    store(-1, 0);
    EXPECT_THAT(DaysWithAPopup(0, 6), ElementsAre(5));
    store(1, INT64_MAX);
    EXPECT_THAT(DaysWithAPopup(0, 6), ElementsAre(5));
}

}  // namespace
}  // namespace Tessora::Modules::PersonalizedAdsReminder
