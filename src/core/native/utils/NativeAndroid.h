// The bridge to the Java helper that knows the device.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/java/Java.h"

namespace TessoraCore::Utilities::Android {

class NativeAndroid {
public:
    static constexpr std::string_view JavaClassName = "com.tessora.NativeUtility";

    static const Platform::JavaObject& CurrentActivity();

    static std::string GetCountryCode();
    static void OpenStore();
    static void OpenUrl(std::string_view url, const std::optional<std::string>& title);

    static float GetScreenWidthInDP();
    static float GetScreenHeightInDP();
    /// Whether the shorter side was longer than 600 dp when this was first asked.
    static bool IsTablet();
    static bool IsPhone() { return !IsTablet(); }
    static int GetFooterAdDefaultHeightInDp() { return IsTablet() ? 90 : 50; }

    /// The API level.
    static int GetDeviceOsVersion();
    static int GetWindowFlags();

    // `prefs` names one of Android's own preference stores.
    static void RemovePreferenceData(std::string_view prefs, std::string_view key);
    static bool HasPreferenceSavedDataForKey(std::string_view prefs, std::string_view key);
    static int GetPreferenceInt(std::string_view prefs, std::string_view key);
    static bool GetPreferenceBool(std::string_view prefs, std::string_view key);
    static std::string GetPreferenceString(std::string_view prefs, std::string_view key);

private:
    static const Platform::JavaClass& NativeClass();
};

}  // namespace TessoraCore::Utilities::Android
