/*
 * Answers the app's questions about the device from the profile, the screen and the activity, and
 * serves a copy of Android's preferences held in memory. The device facts are read at each call,
 * so they follow changes such as a resized screen. Preference reads and removals share one lock,
 * and removals change only the copy in memory.
 */
#include "desktop/android/NativeUtility.h"

#include "desktop/android/Activity.h"
#include "desktop/android/StorePage.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "platform/IUrlOpener.h"
#include "platform/Platform.h"

namespace Desktop {

using Text = const std::string&;

NativeUtility::NativeUtility(const Device& device, Behaviour behaviour) : _behaviour(std::move(behaviour)) {
    device.Java.Class("com.tessora.NativeUtility")
        .Method("GetCountryCode", [&device] { return device.Profile.Country; })
        .Method("GetDeviceOsVersion", [&device] { return device.Profile.ApiLevel; })
        .Method("GetScreenWidthInDP", [] { return Screen::Size().X / Screen::Density(); })
        .Method("GetScreenHeightInDP", [] { return Screen::Size().Y / Screen::Density(); })
        .Method("GetWindowFlags", [] { return Platform::Get<Activity>().Window().Flags.load(); })
        .Method("OpenUrl", [](Text url, Text /*title*/) { Platform::Get<Platform::IUrlOpener>().Open(url); })
        .Method("OpenStore", [&device] { ShowStorePage(device, Application::Facts().Identifier); })
        .Method("HasPreferenceSavedDataForKey",
                [this](Text store, Text key) { return !Preference(store, key).is_null(); })
        .Method("GetPreferenceInt", this, &NativeUtility::PreferenceAs<int>)
        .Method("GetPreferenceBool", this, &NativeUtility::PreferenceAs<bool>)
        .Method("GetPreferenceString", this, &NativeUtility::PreferenceAs<std::string>)
        .Method("RemovePreferenceData", this, &NativeUtility::RemovePreference);
}

// Looking up a missing key inserts a null entry, which is why this cannot be const. Null still
// counts as missing, so asking for a key does not make it exist. The result is a copy, which the
// caller can use after the lock is released.
Json NativeUtility::Preference(Text store, Text key) {
    const std::scoped_lock lock(_mutex);
    return _behaviour.Preferences[store][key];
}

void NativeUtility::RemovePreference(Text store, Text key) {
    const std::scoped_lock lock(_mutex);
    _behaviour.Preferences[store].erase(key);
}

// A missing entry is null, and converting null throws a type error, so it reads as 0, false or an
// empty text. A text read as an int gives 0 in the same way.
template <class T>
T NativeUtility::PreferenceAs(Text store, Text key) {
    try {
        return Preference(store, key).get<T>();
    } catch (const Json::type_error&) {
        return T();
    }
}

}  // namespace Desktop
