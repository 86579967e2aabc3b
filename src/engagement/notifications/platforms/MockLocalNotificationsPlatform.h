// A device that allows notifications and only keeps them in memory.
#pragma once

#include "engagement/notifications/platforms/ILocalNotificationsPlatform.h"

namespace Tessora::Modules::LocalNotifications::Platforms {

// Stands in for a device with a plain vector: scheduling appends to it, unscheduling empties it,
// and the getter returns a copy. Permission counts as granted from the start, so a request yields
// true without a prompt and a trigger event has nothing to do.
class MockLocalNotificationsPlatform : public ILocalNotificationsPlatform {
public:
    enum PermissionStatus PermissionStatus() const override { return PermissionStatus::Allowed; }
    void Initialize(IMediator&, bool isHandledManually, const NotificationsConfiguration&) override {
        _isHandledManually = isHandledManually;
    }
    bool IsHandledManually() const override { return _isHandledManually; }

    std::optional<LocalNotificationData> GetLastReceivedNotification() const override { return std::nullopt; }
    Task<bool> RequestNotificationPermissionAsync() override { co_return true; }

    void ScheduleNotification(const LocalNotificationData& notification) override {
        _scheduled.push_back(notification);
    }
    // Entries stay until UnscheduleAll, even when their time has passed, as no clock is read here.
    std::vector<LocalNotificationData> GetFutureScheduledNotifications() const override { return _scheduled; }
    void UnscheduleAll() override { _scheduled.clear(); }
    void RemoveDeliveredNotifications() override {}
    void TriggerEvent() override {}

private:
    bool _isHandledManually = false;
    std::vector<LocalNotificationData> _scheduled;
};

}  // namespace Tessora::Modules::LocalNotifications::Platforms
