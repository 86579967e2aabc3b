/*
 * Settles the status bar's visibility while the module is constructed: it reads the configuration,
 * looks for a cutout at the top and passes the outcome to the bridge of the platform in use.
 */
#include "core/native/statusbar/StatusBar.h"

#include <algorithm>

#include "core/native/Native.h"
#include "core/native/statusbar/StatusBarAndroid.h"
#include "core/native/statusbar/StatusBarIos.h"
#include "engine/app/Screen.h"

namespace Tessora::TessoraPlugins::StatusBarManager {

using TessoraCore::Utilities::Native;

StatusBar::StatusBar(TessoraCore::Configuration::IConfigurationManager& configurationManager) {
    const bool isVisible = configurationManager.Get<StatusBarConfiguration>().ShowStatusBar && DoesTopCutoutExist();
    if (Native::IsIos()) {
        if (isVisible) StatusBarIos::SetStatusBarStyle(StatusBarIos::StatusBarStyles::UIStatusBarStyleLightContent);
        StatusBarIos::ShowStatusBar(isVisible);
    } else if (Native::IsAndroid()) {
        StatusBarAndroid::Applier().SetStatusBarVisibility(isVisible).Apply();
    }
}

bool StatusBar::DoesTopCutoutExist() {
    // Y grows upwards, so the top fifth begins at 80% of the height: on a screen 2400 high the
    // limit is 1920, and a cutout with Y 2300 counts while one with Y 0 does not.
    const float topFifth = Screen::Size().Y * 0.8f;
    return std::ranges::any_of(Screen::Cutouts(), [topFifth](const Rect& cutout) { return cutout.Y > topFifth; });
}

}  // namespace Tessora::TessoraPlugins::StatusBarManager
