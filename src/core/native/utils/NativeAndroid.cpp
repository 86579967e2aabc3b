/*
 * Forwards questions about the device to one Java helper class and keeps the answers that need
 * asking only once. The activity, the class handle, the size class and the API level sit in Global
 * holders that fill themselves at first use; the rest goes to Java at every call.
 */
#include "core/native/utils/NativeAndroid.h"

#include <algorithm>

#include "base/Global.h"

namespace TessoraCore::Utilities::Android {
namespace {

constexpr float WidestPhoneInDp = 600;

// Each is asked for at its first use and then kept.
struct Activity {
    Platform::JavaObject Current = Platform::CurrentActivity();
};

struct Helper {
    Platform::JavaClass Class{NativeAndroid::JavaClassName};
};

struct SizeClass {
    // The shorter side decides, so turning the device makes no difference, and exactly 600 is
    // still a phone: 800 x 1280 gives 800 > 600, a tablet, while 600 x 960 gives a phone.
    bool IsTablet =
        std::min(NativeAndroid::GetScreenWidthInDP(), NativeAndroid::GetScreenHeightInDP()) > WidestPhoneInDp;
};

struct OsVersion {
    // Goes through the Helper holder because NativeClass is private to NativeAndroid.
    int ApiLevel = Global<Helper>::Get().Class.Call<int>("GetDeviceOsVersion");
};

}  // namespace

const Platform::JavaObject& NativeAndroid::CurrentActivity() {
    return Global<Activity>::Get().Current;
}

const Platform::JavaClass& NativeAndroid::NativeClass() {
    return Global<Helper>::Get().Class;
}

std::string NativeAndroid::GetCountryCode() {
    return NativeClass().Call<std::string>("GetCountryCode");
}

void NativeAndroid::OpenStore() {
    NativeClass().Call("OpenStore");
}

void NativeAndroid::OpenUrl(std::string_view url, const std::optional<std::string>& title) {
    NativeClass().Call("OpenUrl", url, title);
}

float NativeAndroid::GetScreenWidthInDP() {
    return NativeClass().Call<float>("GetScreenWidthInDP");
}

float NativeAndroid::GetScreenHeightInDP() {
    return NativeClass().Call<float>("GetScreenHeightInDP");
}

bool NativeAndroid::IsTablet() {
    return Global<SizeClass>::Get().IsTablet;
}

int NativeAndroid::GetDeviceOsVersion() {
    return Global<OsVersion>::Get().ApiLevel;
}

int NativeAndroid::GetWindowFlags() {
    // Asked anew each time, since the status bar code calls this right after setFlags to learn
    // which flags the window really has.
    return NativeClass().Call<int>("GetWindowFlags");
}

void NativeAndroid::RemovePreferenceData(std::string_view prefs, std::string_view key) {
    NativeClass().Call("RemovePreferenceData", prefs, key);
}

bool NativeAndroid::HasPreferenceSavedDataForKey(std::string_view prefs, std::string_view key) {
    return NativeClass().Call<bool>("HasPreferenceSavedDataForKey", prefs, key);
}

int NativeAndroid::GetPreferenceInt(std::string_view prefs, std::string_view key) {
    // No default is passed, so what a missing key gives is up to the Java helper;
    // HasPreferenceSavedDataForKey asks whether there is a value at all.
    return NativeClass().Call<int>("GetPreferenceInt", prefs, key);
}

bool NativeAndroid::GetPreferenceBool(std::string_view prefs, std::string_view key) {
    return NativeClass().Call<bool>("GetPreferenceBool", prefs, key);
}

std::string NativeAndroid::GetPreferenceString(std::string_view prefs, std::string_view key) {
    return NativeClass().Call<std::string>("GetPreferenceString", prefs, key);
}

}  // namespace TessoraCore::Utilities::Android
