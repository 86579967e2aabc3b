// Android's permission to show notifications.
#pragma once

#include <string_view>

#include "base/Handler.h"
#include "engagement/notifications/PermissionStatus.h"

namespace Tessora::Modules::LocalNotifications::Platforms {

class AndroidLocalNotificationUtils {
public:
    enum class ResponseType { SwipedAway, Accepted, Denied };

    static constexpr std::string_view PermissionStatusPrefsKey = "NotificationPermissionStatus";
    static constexpr std::string_view PermissionPostNotifications = "android.permission.POST_NOTIFICATIONS";

    /// These versions have no such permission, only a switch in the system's settings.
    static bool IsBelowAndroid13();
    /// A refusal for good reads as `NotRequested`: the system does not tell the two apart.
    static enum PermissionStatus PermissionStatus();
    static void ClearSavedStatus();
    static void RequestPermission(Handler<ResponseType> onResponseGiven);
};

}  // namespace Tessora::Modules::LocalNotifications::Platforms
