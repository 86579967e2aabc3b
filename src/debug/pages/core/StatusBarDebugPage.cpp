/*
 * Sets the status bar's visibility and text colour from buttons, and shows the visibility value
 * and window flags last set. Each press makes a new Applier, sets one property on it and applies
 * it, so the page itself keeps no state.
 */
#include "debug/pages/core/StatusBarDebugPage.h"

#include "base/text/Format.h"
#include "core/native/statusbar/StatusBarAndroid.h"

namespace TessoraCore::DebugSystem::Pages {

using Tessora::TessoraPlugins::StatusBarManager::StatusBarAndroid;

void StatusBarDebugPage::BuildPage() {
    using Applier = StatusBarAndroid::Applier;
    AddLongText("Status bar visibility", "");
    AddButton("Visible", [] { Applier().SetStatusBarVisibility(true).Apply(); });
    AddButton("Invisible", [] { Applier().SetStatusBarVisibility(false).Apply(); });

    AddLongText("Status bar color", "");
    // This is the colour of the text, not of the bar behind it; false selects white.
    AddButton("Black", [] { Applier().SetStatusBarTextColorBlack(true).Apply(); });
    AddButton("White", [] { Applier().SetStatusBarTextColorBlack(false).Apply(); });

    AddText("Last visibility set:", [] { return ToText(StatusBarAndroid::LastSetUiVisibilityValue()); });
    AddText("Last window Flags set:", [] { return ToText(StatusBarAndroid::LastWindowSetFlags()); });
}

}  // namespace TessoraCore::DebugSystem::Pages
