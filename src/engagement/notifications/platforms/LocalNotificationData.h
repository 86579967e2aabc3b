// One notification on its way to the device, or back from it.
#pragma once

#include <string>

#include "base/time/DateTime.h"
#include "framework/contracts/notifications/ILocalNotifications.h"

namespace Tessora::Modules::LocalNotifications::Platforms {

using TessoraCore::Notifications::NotificationScheduleType;

struct LocalNotificationData {
    int Id = 0;
    std::string Title;
    std::string Body;
    /// On the device's local clock.
    DateTime ScheduledTime;
    /// An empty name stands for the default icon.
    std::string SmallIcon;
    std::string LargeIcon;
    /// The higher one wins when a day is full.
    int Priority = 0;
    NotificationScheduleType ScheduleType = NotificationScheduleType::PreferredTime;
};

}  // namespace Tessora::Modules::LocalNotifications::Platforms
