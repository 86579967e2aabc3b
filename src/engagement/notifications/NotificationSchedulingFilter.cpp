/*
 * Thins out a list of notifications day by day and returns the rest in order of time. Each day is
 * ranked by priority, cut to the daily limit and then spread out so that movable notifications
 * keep their distance from those accepted before them. The ranking has to come first, since both
 * later steps favour whatever stands earlier. A cap on the total is applied last.
 */
#include "engagement/notifications/NotificationSchedulingFilter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "base/Log.h"
#include "base/OrderedMap.h"

namespace Tessora::Modules::LocalNotifications {
namespace {

using Platforms::LocalNotificationData;
using Platforms::NotificationScheduleType;
using Rules = NotificationSchedulingFilter;

/// Goes in after its equals.
template <class Key, class Order = std::ranges::less>
void InsertSorted(NotificationList& list, const LocalNotificationData& item, Key LocalNotificationData::* key,
                  Order order = {}) {
    // The upper bound keeps equal items in the order in which they came.
    list.insert(std::ranges::upper_bound(list, item.*key, order, key), item);
}

NotificationList OrderByPriority(const NotificationList& day) {
    NotificationList ordered;
    for (const LocalNotificationData& notification : day) {
        InsertSorted(ordered, notification, &LocalNotificationData::Priority, std::ranges::greater());
    }
    return ordered;
}

bool CheckDateIsOk(const NotificationList& scheduledNotifications, DateTime attemptTime) {
    return std::ranges::all_of(scheduledNotifications, [attemptTime](const LocalNotificationData& other) {
        // The gap counts in both directions, and a distance of exactly the minimum is enough. An
        // empty list accepts any time.
        return std::abs((other.ScheduledTime - attemptTime).TotalHours()) >= Rules::MinimumHourGap;
    });
}

std::optional<DateTime> FindAvailableTime(DateTime preferredTime, const NotificationList& scheduledNotifications) {
    if (CheckDateIsOk(scheduledNotifications, preferredTime)) return preferredTime;
    // Goes from the earliest shift to the latest, so an earlier hour wins over a nearer one. With
    // a window of 3, say, 19:00 is tried at 16:00, then 17:00, and so on up to 22:00.
    for (int shift = -Rules::PreferredTimeOverrideWindow; shift <= Rules::PreferredTimeOverrideWindow; ++shift) {
        const DateTime time = preferredTime.AddHours(shift);
        if (CheckDateIsOk(scheduledNotifications, time)) return time;
    }
    return std::nullopt;
}

NotificationList AdjustSchedulingTime(const NotificationList& day) {
    NotificationList accepted;
    for (LocalNotificationData notification : day) {
        // Other schedule types keep their exact time without a check, but later movable ones must
        // still keep clear of them.
        if (notification.ScheduleType == NotificationScheduleType::PreferredTime) {
            const auto time = FindAvailableTime(notification.ScheduledTime, accepted);
            // Dropped for good: a notification that the daily limit cut off does not take the free
            // place.
            if (!time) continue;
            notification.ScheduledTime = *time;
        }
        accepted.push_back(std::move(notification));
    }
    return accepted;
}

}  // namespace

NotificationList NotificationSchedulingFilter::Filter(const NotificationList& allNotifications) const {
    OrderedMap<DateTime, NotificationList> days;
    for (const LocalNotificationData& notification : allNotifications) {
        // The date of the planned time picks the group, before any shift is made.
        days[notification.ScheduledTime.Date()].push_back(notification);
    }

    NotificationList kept;
    for (const auto& [date, day] : days) {
        for (const auto& notification : AdjustSchedulingTime(AdhereToDailyLimit(OrderByPriority(day)))) {
            InsertSorted(kept, notification, &LocalNotificationData::ScheduledTime);
        }
    }
    if (kept.size() > MaxNotificationsToSchedule) {
        Log::Warning("Will only schedule {0} notifications out of {1}", MaxNotificationsToSchedule, kept.size());
        // The list is sorted by time, so the cut removes the notifications furthest in the future.
        kept.resize(MaxNotificationsToSchedule);
    }
    return kept;
}

NotificationList NotificationSchedulingFilter::AdhereToDailyLimit(NotificationList day) const {
    // The minimum matters: a bare resize would fill a short day up with empty notifications.
    day.resize(std::min(day.size(), _maxNotificationsPerDay));
    return day;
}

}  // namespace Tessora::Modules::LocalNotifications
