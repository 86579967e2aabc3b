/*
 * Checks which notifications of a plan survive the scheduling filter and at what time. The table
 * test gives the filter a daily limit and a small plan, then compares the kept times as one text
 * in order. The second test checks the cap on the whole plan and the warning that goes with it.
 */
#include "base/text/Format.h"
#include "engagement/notifications/NotificationSchedulingFilter.h"
#include "support/EngineTest.h"

using namespace Tessora::Modules::LocalNotifications;
using Platforms::LocalNotificationData;
using Platforms::NotificationScheduleType;

namespace {

using NotificationFilter = EngineTest;

LocalNotificationData Preferred(int hour, int minute, int priority = 0) {
    return {.ScheduledTime = DateTime(2025, 3, 11, hour, minute), .Priority = priority};
}

LocalNotificationData Specific(int hour, int minute) {
    return {.ScheduledTime = DateTime(2025, 3, 11, hour, minute),
            .ScheduleType = NotificationScheduleType::SpecificTime};
}

TEST_F(NotificationFilter, KeepsADaysMostImportantOnesTwoHoursApart) {
    // A moved notification keeps its minute: 19:40 clashes with 19:10 and becomes 13:40. Times
    // exactly two hours apart do not clash, and a SpecificTime one stays put even 30 minutes from
    // another. In the last case the limit of 9 is not reached, but each whole hour from 6 to 20
    // lies within an hour of a fixed time, so the preferred one is dropped.
    const struct {
        std::size_t limit;
        NotificationList plan;
        std::string_view kept;
    } cases[] = {
        {2, {}, ""},
        {2, {Preferred(9, 0), Preferred(12, 0), Preferred(15, 0, 5)}, "11 09:00, 11 15:00"},
        {2, {Preferred(19, 10), Preferred(19, 40)}, "11 13:40, 11 19:10"},     // the earliest free hour
        {2, {Preferred(19, 10), Preferred(19, 40, 1)}, "11 13:10, 11 19:40"},  // the lesser one moves
        {2, {Preferred(19, 0), Preferred(21, 0)}, "11 19:00, 11 21:00"},
        {2, {Preferred(19, 0), Specific(19, 30)}, "11 19:00, 11 19:30"},
        {2, {Specific(2, 30), Preferred(2, 0)}, "10 20:00, 11 02:30"},
        {9,  // no hour is free
         {Specific(7, 0), Specific(10, 0), Specific(13, 0), Specific(16, 0), Specific(19, 0), Preferred(13, 0)},
         "11 07:00, 11 10:00, 11 13:00, 11 16:00, 11 19:00"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> times;
        for (const auto& kept : NotificationSchedulingFilter(c.limit).Filter(c.plan)) {
            // The day is part of the text because a move can cross midnight, as from 02:00 on the
            // 11th to 20:00 on the 10th.
            times.push_back(kept.ScheduledTime.ToString("dd HH:mm"));
        }
        EXPECT_EQ(Join(", ", times), c.kept);
    }
}

TEST_F(NotificationFilter, CapsThePlanAtItsEarliestSixtyFour) {
    NotificationList plan;
    // Added latest first, so keeping the first 64 as given would end at Id 7. One a day stays
    // under the daily limit of 2.
    for (int day = 70; day > 0; --day) plan.push_back({.Id = day, .ScheduledTime = DateTime(2025, 1, 1).AddDays(day)});

    const NotificationList kept = NotificationSchedulingFilter(2).Filter(plan);

    ASSERT_EQ(kept.size(), 64u);
    EXPECT_EQ(kept.back().Id, 64);
    EXPECT_THAT(Logged(LogLevel::Warning), testing::ElementsAre("Will only schedule 64 notifications out of 70"));
}

}  // namespace
