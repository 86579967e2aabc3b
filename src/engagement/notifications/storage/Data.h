// What the reminders remember between runs.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Counts.h"
#include "base/Describe.h"
#include "base/time/DateTime.h"
#include "engagement/notifications/storage/HourCounter.h"

namespace Tessora::Modules::LocalNotifications {

struct Notification {
    DateTime Time() const { return DateTime::FromBinary(FireTime); }
    /// A number that is no time makes the record unreadable here, instead of failing every later plan.
    void OnAfterRead() const { Time(); }

    /// The reminder's slot in its plan.
    int MessageId = 0;
    std::int64_t FireTime = 0;
};
BOOST_DESCRIBE_STRUCT(Notification, (), (MessageId, FireTime))

struct Data {
    /// How many plans were made in each hour of the day. The order breaks ties.
    HourCounter AppOpenedHourCounter;
    /// The reminders of the last plan, the earliest first.
    std::vector<Notification> ScheduledNotifications;
    /// The slot of the latest reminder that has been shown. The next plan's texts start after the text of that number.
    int TargetMessageId = -1;
    int CountOfOpenAppByNotification = 0;

    static bool Accepts(const FieldNote& note, std::same_as<int> auto value) {
        return note.Name != "CountOfOpenAppByNotification" || IsSoundCount(value);
    }
};
BOOST_DESCRIBE_STRUCT(Data, (),
                      (AppOpenedHourCounter, ScheduledNotifications, TargetMessageId, CountOfOpenAppByNotification))

}  // namespace Tessora::Modules::LocalNotifications
