// Stands in for Android's notification service, and for the Java class with which the app looks into it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/Device.h"
#include "desktop/device/SavedState.h"
#include "engine/tasks/TaskScope.h"
#include "platform/INotificationService.h"

namespace Desktop {

struct NotificationEntry {
    int Id = 0;
    std::string Channel;
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    /// In UTC.
    DateTime FireTime;
};
BOOST_DESCRIBE_STRUCT(NotificationEntry, (), (Id, Channel, Title, Text, SmallIcon, LargeIcon, FireTime))

/// Nothing appears on the screen: a notification whose time has come moves to the displayed list, in
/// device/notifications.json, when the lists are next used.
class NotificationService final : public Platform::INotificationService {
public:
    static constexpr std::string_view Section = "Notifications";

    struct Lists {
        std::vector<std::string> Channels;
        std::vector<NotificationEntry> Pending;
        std::vector<NotificationEntry> Displayed;
        int LastId = 0;

        BOOST_DESCRIBE_CLASS(Lists, (), (Channels, Pending, Displayed, LastId), (), ())
    };

    struct Behaviour {
        /// The notification whose tap has launched the app.
        std::optional<NotificationEntry> OpenedBy;

        BOOST_DESCRIBE_CLASS(Behaviour, (), (OpenedBy), (), ())
    };

    NotificationService(const Device& device, Behaviour behaviour);

    void RegisterChannel(const Platform::ChannelSettings& channel) override;
    void Send(const Platform::SystemNotification& notification, const std::string& channelId) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;
    std::optional<Platform::NotificationIntent> LastIntent() const override;

    const Lists& Current();

private:
    /// The lists as they are now, to be saved at the end of the frame: a plan is dozens of changes.
    Lists& Change();
    void DeliverWhatIsDue();
    void SaveSoon();
    std::vector<Platform::JavaObject> SavedIntents();

    const Device& _device;
    const Behaviour _behaviour;
    SavedState<Lists> _saved;
    Lists _lists;
    TaskHandle _saving;
    TaskScope _tasks;
};

}  // namespace Desktop
