// The bridge to the status bar of iOS. This build has no iOS code to call, so it does nothing.
#pragma once

namespace Tessora::TessoraPlugins::StatusBarManager {

class StatusBarIos {
public:
    enum class StatusBarStyles {
        UIStatusBarStyleDefault = 0,
        UIStatusBarStyleLightContent = 1,
        UIStatusBarStyleDarkContent = 3
    };
    enum class StatusBarAnimations { UIStatusBarAnimationNone, UIStatusBarAnimationFade, UIStatusBarAnimationSlide };

    static void ShowStatusBar(bool /*value*/) {}
    static void SetStatusBarStyle(StatusBarStyles /*style*/) {}
    static void SetStatusBarAnimation(StatusBarAnimations /*anim*/) {}
};

}  // namespace Tessora::TessoraPlugins::StatusBarManager
