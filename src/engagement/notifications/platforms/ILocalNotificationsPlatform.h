// What the reminders need of a device.
#pragma once

#include <optional>
#include <vector>

#include "engagement/notifications/PermissionStatus.h"
#include "engagement/notifications/platforms/LocalNotificationData.h"
#include "engine/tasks/Task.h"
#include "framework/bus/IMediator.h"
#include "framework/contracts/notifications/NotificationsConfiguration.h"

namespace Tessora::Modules::LocalNotifications::Platforms {

using TessoraCore::Mediator::IMediator;
using TessoraCore::Notifications::NotificationsConfiguration;

/// Any call may throw what the device's service throws.
class ILocalNotificationsPlatform {
public:
    virtual ~ILocalNotificationsPlatform() = default;

    virtual enum PermissionStatus PermissionStatus() const = 0;
    /// Called once, before anything else.
    virtual void Initialize(IMediator& mediator, bool isHandledManually,
                            const NotificationsConfiguration& configuration) = 0;
    virtual bool IsHandledManually() const = 0;

    /// The notification that opened the app.
    virtual std::optional<LocalNotificationData> GetLastReceivedNotification() const = 0;
    /// The platform chooses the moment to ask. Ends cancelled when there is no answer to be had.
    virtual Task<bool> RequestNotificationPermissionAsync() = 0;

    virtual void ScheduleNotification(const LocalNotificationData& notification) = 0;
    /// The earliest first.
    virtual std::vector<LocalNotificationData> GetFutureScheduledNotifications() const = 0;
    virtual void UnscheduleAll() = 0;
    virtual void RemoveDeliveredNotifications() = 0;

    /// Offers a moment for the permission prompt, in an app that handles it manually.
    virtual void TriggerEvent() = 0;
};

}  // namespace Tessora::Modules::LocalNotifications::Platforms
