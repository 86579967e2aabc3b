/*
 * Answers whether the app may notify, and puts up the system's request. Android 13 is the dividing
 * line: before it the Java helper reads the switch in the settings, from it on the runtime
 * permission decides. A request's outcome comes back through one handler, whichever of the three
 * callbacks fires.
 */
#include "engagement/notifications/platforms/AndroidLocalNotificationUtils.h"

#include "core/native/utils/NativeAndroid.h"
#include "engagement/notifications/platforms/TkLocalNotificationsHelper.h"
#include "engine/storage/PreferenceStore.h"
#include "platform/IPermissions.h"
#include "platform/Platform.h"

namespace Tessora::Modules::LocalNotifications::Platforms {

using Helpers::NativeUtils::Android::TkLocalNotificationsHelper;

bool AndroidLocalNotificationUtils::IsBelowAndroid13() {
    constexpr int Android13ApiLevel = 33;
    // API level 32 still goes by the switch, and 33 is the first to go by the permission.
    return TessoraCore::Utilities::Android::NativeAndroid::GetDeviceOsVersion() < Android13ApiLevel;
}

PermissionStatus AndroidLocalNotificationUtils::PermissionStatus() {
    using enum Modules::LocalNotifications::PermissionStatus;
    if (IsBelowAndroid13()) return TkLocalNotificationsHelper::AreNotificationsEnabled() ? Allowed : Denied;
    if (Platform::Get<Platform::IPermissions>().IsGranted(PermissionPostNotifications)) return Allowed;
    // A grant has to be ruled out first, as the flag only helps to sort the cases without one.
    return TkLocalNotificationsHelper::ShouldShowRequestPermissionRationale() ? Denied : NotRequested;
}

void AndroidLocalNotificationUtils::ClearSavedStatus() {
    PreferenceStore::DeleteKey(PermissionStatusPrefsKey);
}

void AndroidLocalNotificationUtils::RequestPermission(Handler<ResponseType> onResponseGiven) {
    // Each inner lambda keeps its own copy of the handler, since an answer may come after this
    // method has returned and its parameter is gone.
    const auto responding = [&onResponseGiven](ResponseType response) {
        return [onResponseGiven, response] { onResponseGiven(response); };
    };
    const Platform::PermissionCallbacks callbacks{
        .OnGranted = responding(ResponseType::Accepted),
        .OnDenied = responding(ResponseType::Denied),
        .OnDeniedForGood = responding(ResponseType::SwipedAway),
    };
    Platform::Get<Platform::IPermissions>().Request(PermissionPostNotifications, callbacks);
}

}  // namespace Tessora::Modules::LocalNotifications::Platforms
