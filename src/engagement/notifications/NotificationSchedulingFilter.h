// Thins out a plan of notifications, so that the player is never pestered.
#pragma once

#include <cstddef>
#include <vector>

#include "engagement/notifications/platforms/LocalNotificationData.h"

namespace Tessora::Modules::LocalNotifications {

using NotificationList = std::vector<Platforms::LocalNotificationData>;

class NotificationSchedulingFilter {
public:
    static constexpr std::size_t MaxNotificationsToSchedule = 64;
    static constexpr int MinimumHourGap = 2;
    /// In hours, either way.
    static constexpr int PreferredTimeOverrideWindow = 6;

    explicit NotificationSchedulingFilter(std::size_t maxNotificationsPerDay)
        : _maxNotificationsPerDay(maxNotificationsPerDay) {}

    /// Keeps each day's most important ones, the earliest first. A preferred-time one that lies too near to another of
    /// its day moves to the earliest free hour of its window, not to the nearest, or is dropped.
    NotificationList Filter(const NotificationList& allNotifications) const;

private:
    NotificationList AdhereToDailyLimit(NotificationList day) const;

    std::size_t _maxNotificationsPerDay;
};

}  // namespace Tessora::Modules::LocalNotifications
