/*
 * Remembers the wanted status bar and carries it out on Android's UI thread, through one of two
 * window APIs chosen by the device's API level. Apply stores the request in the shared BarState
 * and goes on only if something changed. The work queued for the UI thread captures nothing and
 * reads that state when it runs, which is why the fields are atomic.
 */
#include "core/native/statusbar/StatusBarAndroid.h"

#include <atomic>

#include "base/Global.h"
#include "core/native/utils/NativeAndroid.h"
#include "platform/java/Java.h"

namespace Tessora::TessoraPlugins::StatusBarManager {
namespace {

using Platform::JavaObject;

constexpr int SYSTEM_UI_FLAG_HIDE_NAVIGATION = 0x2;
constexpr int SYSTEM_UI_FLAG_FULLSCREEN = 0x4;
constexpr int SYSTEM_UI_FLAG_IMMERSIVE_STICKY = 0x1000;
constexpr int SYSTEM_UI_FLAG_LIGHT_STATUS_BAR = 0x2000;
constexpr int FLAG_FORCE_NOT_FULLSCREEN = 0x800;
constexpr int WINDOW_FLAG_FULLSCREEN = 0x400;
constexpr int WINDOW_FLAG_LAYOUT_IN_SCREEN = 0x100;
constexpr int WINDOW_FLAG_TRANSLUCENT_STATUS = 0x4000000;
constexpr int WINDOW_INSETS_STATUS_BAR = 1;
constexpr int WINDOW_INSETS_NAVIGATION_BAR = 2;
constexpr int INSETS_CONTROLLER_API_VERSION = 30;

// As the mask of setFlags, all bits set means that the whole set of window flags is replaced: a
// flag absent from the value is cleared.
constexpr int AllFlags = -1;
constexpr int Transparent = 0;

/// Shared with the UI thread.
struct BarState {
    std::atomic<int> LastSetUiVisibilityValue = 0;
    std::atomic<int> LastWindowSetFlags = 0;
    std::atomic<bool> StatusBarVisible = false;
    std::atomic<bool> StatusBarTextColorBlack = false;
};

BarState& State() {
    return Global<BarState>::Get();
}

JavaObject GetWindow() {
    return Platform::CurrentActivity().Call<JavaObject>("getWindow");
}

JavaObject GetDecorView() {
    return GetWindow().Call<JavaObject>("getDecorView");
}

int GetSDKInt() {
    return Platform::JavaClass("android.os.Build$VERSION").Get<int>("SDK_INT");
}

void SetSystemUiVisibility(int value) {
    // The exchange stores and compares in one step, so a repeated value queues nothing. Before the
    // first request the remembered value is 0.
    if (State().LastSetUiVisibilityValue.exchange(value) == value) return;
    Platform::RunOnUiThread([] {
        const JavaObject view = GetDecorView();
        view.Call("setOnSystemUiVisibilityChangeListener", nullptr);
        view.Call("setSystemUiVisibility", State().LastSetUiVisibilityValue.load());
        // The system may hold another value than the one asked for. With the reported value
        // remembered, a new request for the original one counts as a change and is sent again.
        State().LastSetUiVisibilityValue = view.Call<int>("getSystemUiVisibility");
    });
}

void SetFlags(int value) {
    if (State().LastWindowSetFlags.exchange(value) == value) return;
    Platform::RunOnUiThread([] {
        GetWindow().Call("setFlags", State().LastWindowSetFlags.load(), AllFlags);
        State().LastWindowSetFlags = TessoraCore::Utilities::Android::NativeAndroid::GetWindowFlags();
    });
}

void UpdateStatusOldApi() {
    constexpr int immersive =
        SYSTEM_UI_FLAG_IMMERSIVE_STICKY | SYSTEM_UI_FLAG_FULLSCREEN | SYSTEM_UI_FLAG_HIDE_NAVIGATION;
    constexpr int shown = WINDOW_FLAG_TRANSLUCENT_STATUS | FLAG_FORCE_NOT_FULLSCREEN;
    // The immersive flags make 0x1006, and black text raises that to 0x3006. For the window flags
    // below, a visible bar gives 0x4000900 and a hidden one 0x500.
    SetSystemUiVisibility(immersive | (State().StatusBarTextColorBlack ? SYSTEM_UI_FLAG_LIGHT_STATUS_BAR : 0));
    SetFlags(WINDOW_FLAG_LAYOUT_IN_SCREEN | (State().StatusBarVisible ? shown : WINDOW_FLAG_FULLSCREEN));
}

void ApplyStatusBarInsets() {
    const bool isVisible = State().StatusBarVisible;
    const JavaObject window = GetWindow();
    GetDecorView().Call("setSystemUiVisibility", 0);
    if (isVisible) {
        // The content is no longer fitted between the system bars, so it runs on beneath the
        // status bar, and the transparent colour lets it show through.
        window.Call("setDecorFitsSystemWindows", false);
        window.Call("setStatusBarColor", Transparent);
    }
    window.Call<JavaObject>("getInsetsController").Call(isVisible ? "show" : "hide", WINDOW_INSETS_STATUS_BAR);
}

void UpdateStatusNewApi() {
    Platform::RunOnUiThread([] {
        ApplyStatusBarInsets();
        GetWindow().Call<JavaObject>("getInsetsController").Call("hide", WINDOW_INSETS_NAVIGATION_BAR);
    });
}

void ApplyUIStates() {
    if (GetSDKInt() >= INSETS_CONTROLLER_API_VERSION) {
        UpdateStatusNewApi();
    } else {
        UpdateStatusOldApi();
    }
}

/// Whether that changed anything.
bool Store(std::atomic<bool>& remembered, std::optional<bool> requested) {
    // An unset request leaves the remembered value alone. With false remembered, a request for
    // true stores it and returns true; the same request again finds true and returns false.
    return requested && remembered.exchange(*requested) != *requested;
}

}  // namespace

StatusBarAndroid::Applier& StatusBarAndroid::Applier::SetStatusBarVisibility(bool visible) {
    _isStatusBarVisible = visible;
    return *this;
}

StatusBarAndroid::Applier& StatusBarAndroid::Applier::SetStatusBarTextColorBlack(bool black) {
    _isStatusBarTextColorBlack = black;
    return *this;
}

void StatusBarAndroid::Applier::Apply() const {
    // Both values are stored in statements of their own: inside the || below, a changed visibility
    // would skip the storing of the colour.
    const bool visibilityChanged = Store(State().StatusBarVisible, _isStatusBarVisible);
    const bool colorChanged = Store(State().StatusBarTextColorBlack, _isStatusBarTextColorBlack);
    if (visibilityChanged || colorChanged) ApplyUIStates();
}

int StatusBarAndroid::LastSetUiVisibilityValue() {
    return State().LastSetUiVisibilityValue;
}

int StatusBarAndroid::LastWindowSetFlags() {
    return State().LastWindowSetFlags;
}

}  // namespace Tessora::TessoraPlugins::StatusBarManager
