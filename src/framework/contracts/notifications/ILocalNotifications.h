// Reminders that the device shows while the app is closed.
#pragma once

#include <string>
#include <vector>

#include "base/Describe.h"
#include "base/time/DateTime.h"
#include "base/time/TimeSpan.h"

namespace TessoraCore::Notifications {

enum class NotificationScheduleType {
    PreferredTime,  ///< Only the date counts: the hour is the one at which the player usually plays.
    SpecificTime,
};
BOOST_DESCRIBE_ENUM(NotificationScheduleType, PreferredTime, SpecificTime)

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    /// Asks for the permission prompt, in an app that chooses the moment itself.
    virtual void TriggerEvent() = 0;

    // These reach the device when the app next loses focus. An empty title stands for the configured one, and the
    // higher priority wins when a day is full.
    virtual void ScheduleNotificationAt(DateTime timeToScheduleIt, int requestId, const std::string& text,
                                        const std::string& smallIcon, const std::string& largeIcon,
                                        const std::string& title, int priority,
                                        NotificationScheduleType notificationScheduleType) = 0;
    virtual void ScheduleNotificationIn(TimeSpan inTime, int requestId, const std::string& text,
                                        const std::string& smallIcon, const std::string& largeIcon,
                                        const std::string& title, int priority,
                                        NotificationScheduleType notificationScheduleType) = 0;

    virtual void ClearCustomScheduledNotifications() = 0;
    virtual void ClearCustomScheduledNotificationsWithIds(const std::vector<int>& idsToClear) = 0;
};

}  // namespace TessoraCore::Notifications
