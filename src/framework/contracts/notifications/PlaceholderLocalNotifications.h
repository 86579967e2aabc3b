// The reminders while they are switched off.
#pragma once

#include "framework/contracts/notifications/ILocalNotifications.h"

namespace TessoraCore::Notifications {

// Takes the same calls as a working implementation and drops them, so callers need no branch for
// the switched-off state.
class PlaceholderLocalNotifications final : public ILocalNotifications {
public:
    void TriggerEvent() override {}
    // Neither the id nor the time is kept, so the clearing methods below have nothing to undo.
    void ScheduleNotificationAt(DateTime, int, const std::string&, const std::string&, const std::string&,
                                const std::string&, int, NotificationScheduleType) override {}
    void ScheduleNotificationIn(TimeSpan, int, const std::string&, const std::string&, const std::string&,
                                const std::string&, int, NotificationScheduleType) override {}
    void ClearCustomScheduledNotifications() override {}
    void ClearCustomScheduledNotificationsWithIds(const std::vector<int>&) override {}
};

}  // namespace TessoraCore::Notifications
