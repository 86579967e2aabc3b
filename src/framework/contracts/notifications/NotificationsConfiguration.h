// The reminders' texts and icons, and when the player is asked to allow them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "framework/configuration/AConfigurationScriptable.h"

namespace TessoraCore::Notifications {

struct LocalizedNotificationDefinition {
    std::string Message;  ///< A localization key.
    std::string LargeIconId;
    std::string IconId;
};
BOOST_DESCRIBE_STRUCT(LocalizedNotificationDefinition, (), (Message, LargeIconId, IconId))

struct NamedNotificationsIcon {
    std::string Name;
    std::string Texture;  ///< A sprite's name.

    bool operator==(const NamedNotificationsIcon&) const = default;
};
BOOST_DESCRIBE_STRUCT(NamedNotificationsIcon, (), (Name, Texture))

struct NotificationsConfiguration : Configuration::AConfigurationScriptable {
    static constexpr std::string_view DefaultLargeIconId = "app_notification_icon_large";
    static constexpr std::string_view DefaultSmallIconId = "app_notification_icon_small";

    // The default icon, then the extra ones.
    std::vector<NamedNotificationsIcon> AllSmallIcons() const;
    std::vector<NamedNotificationsIcon> AllLargeIcons() const;

    /// Whether the game chooses the moment of the permission prompt itself.
    bool AreNotificationsHandledManually = false;
    std::string NotificationTitleKey = "local_notification_title";
    int RoundsPlayedBeforePermissionRequest = 7;
    std::vector<LocalizedNotificationDefinition> Notifications;
    std::string DefaultSmallIcon;
    std::string DefaultLargeIcon;
    std::vector<NamedNotificationsIcon> ExtraSmallIcons;
    std::vector<NamedNotificationsIcon> ExtraLargeIcons;
};
BOOST_DESCRIBE_STRUCT(NotificationsConfiguration, (Configuration::AConfigurationScriptable),
                      (AreNotificationsHandledManually, NotificationTitleKey, RoundsPlayedBeforePermissionRequest,
                       Notifications, DefaultSmallIcon, DefaultLargeIcon, ExtraSmallIcons, ExtraLargeIcons))

}  // namespace TessoraCore::Notifications
