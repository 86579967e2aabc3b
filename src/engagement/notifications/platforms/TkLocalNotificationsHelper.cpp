/*
 * Passes each question on to one Java class, with the type argument of the call naming the C++
 * type of the answer. The calls share the class wrapper held in a Global.
 */
#include "engagement/notifications/platforms/TkLocalNotificationsHelper.h"

#include "base/Global.h"
#include "platform/java/Java.h"

namespace Tessora::Helpers::NativeUtils::Android {
namespace {

struct Helper {
    Platform::JavaClass Class{"com.trelvok.android.notifications.TkLocalNotificationsHelper"};
};

}  // namespace

bool TkLocalNotificationsHelper::AreNotificationsEnabled() {
    // The Java name has no plural here. It is looked up as a string, so the compiler does not
    // notice a mismatch.
    return Global<Helper>::Get().Class.Call<bool>("AreNotificationEnabled");
}

bool TkLocalNotificationsHelper::ShouldShowRequestPermissionRationale() {
    return Global<Helper>::Get().Class.Call<bool>("ShouldShowRequestPermissionRationale");
}

std::vector<Platform::JavaObject> TkLocalNotificationsHelper::GetSavedNotificationIntents() {
    return Global<Helper>::Get().Class.Call<std::vector<Platform::JavaObject>>("GetSavedNotificationIntents");
}

}  // namespace Tessora::Helpers::NativeUtils::Android
