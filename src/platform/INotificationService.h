// The system's service that shows the app's notifications at their time, also while the app is closed.
#pragma once

#include <optional>
#include <string>

#include "base/time/DateTime.h"

namespace Platform {

enum class ChannelImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct ChannelSettings {
    std::string Id;
    std::string Name;
    std::string Description;
    ChannelImportance Importance = ChannelImportance::Default;
};

struct SystemNotification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    /// On the local clock.
    DateTime FireTime;
};

struct NotificationIntent {
    /// Chosen by the service, and different for each notification.
    int Id = 0;
    SystemNotification Notification;
};

/// Main thread only.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    virtual void RegisterChannel(const ChannelSettings& channel) = 0;
    /// One that is sent to an unknown channel never appears.
    virtual void Send(const SystemNotification& notification, const std::string& channelId) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
    /// The notification whose tap opened the app.
    virtual std::optional<NotificationIntent> LastIntent() const = 0;
};

}  // namespace Platform
