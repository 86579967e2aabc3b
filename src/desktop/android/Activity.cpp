/*
 * Defines the Java side of the app's activity: its window, its resources and the system's API
 * level. The constructor builds the window object first and then hands it out through getWindow.
 * What the app sets on the window, its decor view or its insets controller ends up in the one
 * _window record. The methods capture this, so the Activity has to outlive their use.
 */
#include "desktop/android/Activity.h"

#include <functional>

#include "engine/app/Screen.h"

namespace Desktop {

using Platform::JavaMembers;
using Platform::JavaObject;
using Platform::MakeJavaObject;

namespace {

constexpr int FirstApiLevelWithInsetsController = 30;

// Each getDisplayMetrics call makes a new object, so the density is read afresh.
JavaObject DisplayMetrics() {
    return MakeJavaObject("android.util.DisplayMetrics",
                          [](JavaMembers& metrics) { metrics.Field("density", Screen::Density()); });
}

JavaObject AndroidResources() {
    return MakeJavaObject("android.content.res.Resources",
                          [](JavaMembers& resources) { resources.Method("getDisplayMetrics", DisplayMetrics); });
}

// The returned function holds the object, so repeated calls such as getWindow give the same one.
auto Giving(JavaObject object) {
    return [object = std::move(object)] { return object; };
}

}  // namespace

Activity::Activity(const Device& device) {
    const int apiLevel = device.Profile.ApiLevel;
    JavaRuntime& java = device.Java;
    const JavaObject window =
        MakeJavaObject("android.view.Window", [&](JavaMembers& members) { DefineWindow(members, apiLevel); });

    java.Class("android.os.Build$VERSION").Field("SDK_INT", apiLevel);
    java.Activity()
        .Method("runOnUiThread", [&java](const JavaObject& runnable) { java.Answer(runnable, "run"); })
        .Method("getResources", AndroidResources)
        .Method("getWindow", Giving(window));
}

void Activity::DefineWindow(JavaMembers& window, int apiLevel) {
    const JavaObject view = MakeJavaObject("android.view.View", std::bind_front(&Activity::DefineDecorView, this));
    // In setFlags the mask says which bits may change, and the others stay. From flags 1100,
    // setting 0001 with mask 0101 gives 1001.
    window.Method("getDecorView", Giving(view))
        .Method("setFlags", [this](int flags, int mask) { _window.Flags = (_window.Flags & ~mask) | (flags & mask); })
        .Method("setStatusBarColor", [this](int color) { _window.StatusBarColor = color; });
    // Below level 30 the window gets neither getInsetsController nor setDecorFitsSystemWindows, as
    // on a phone of that age.
    if (apiLevel < FirstApiLevelWithInsetsController) return;

    const JavaObject controller =
        MakeJavaObject("android.view.WindowInsetsController", std::bind_front(&Activity::DefineInsetsController, this));
    window.Method("getInsetsController", Giving(controller)).Method("setDecorFitsSystemWindows", [this](bool fits) {
        _window.DecorFitsSystemWindows = fits;
    });
}

void Activity::DefineDecorView(JavaMembers& view) {
    // The listener is accepted but not kept, so it hears of no change; the app can read its last
    // value back with the getter.
    view.Method("setOnSystemUiVisibilityChangeListener", [](const JavaObject&) {})
        .Method("setSystemUiVisibility", [this](int visibility) { _window.SystemUiVisibility = visibility; })
        .Method("getSystemUiVisibility", [this] { return _window.SystemUiVisibility.load(); });
}

void Activity::DefineInsetsController(JavaMembers& controller) {
    // The types are a set of bits: show with 11 and then hide with 01 leaves 10.
    controller.Method("show", [this](int types) { _window.ShownInsets |= types; });
    controller.Method("hide", [this](int types) { _window.ShownInsets &= ~types; });
}

}  // namespace Desktop
