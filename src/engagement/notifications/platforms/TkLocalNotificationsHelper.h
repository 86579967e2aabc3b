// The bridge to the Java class that answers what the notification service cannot.
#pragma once

#include <vector>

#include "platform/java/JavaValue.h"

namespace Tessora::Helpers::NativeUtils::Android {

class TkLocalNotificationsHelper {
public:
    static bool AreNotificationsEnabled();
    /// True once the user has refused the permission, for as long as the app may ask again.
    static bool ShouldShowRequestPermissionRationale();
    /// Each has the fields "Id", "Title", "Body" and "FireTime", in Unix milliseconds.
    static std::vector<Platform::JavaObject> GetSavedNotificationIntents();
};

}  // namespace Tessora::Helpers::NativeUtils::Android
