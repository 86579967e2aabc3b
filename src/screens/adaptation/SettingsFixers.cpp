/*
 * Holds two independent adjustments of the settings: one runs once at the start, the other waits
 * for screen changes.
 */
#include "screens/adaptation/SettingsFixers.h"

#include "core/native/Native.h"
#include "core/utilities/screen/DeviceData.h"
#include "core/utilities/screen/DeviceNotchUtility.h"
#include "core/utilities/screen/OrientationManager.h"
#include "screens/utilities/RectTransformExtensions.h"

using TessoraCore::SafeArea::Notch::DeviceNotchUtility;
using TessoraCore::Utilities::Native;

void SettingsNotchFixer::OnStart() {
    if (Native::IsTablet()) return;
    // Half the notch's height is enough of a shift here, and without a notch height the bar lands
    // at 0.
    const float drop = DeviceNotchUtility::TopNotchHeight() * 0.5f;
    UiRect& bar = m_TopBarRectTransform->Box();
    bar.SetAnchoredPosition({0, -drop});
    // The content follows the bar: a notch of 60 and a bar of 50 give a drop of 30 and a top of
    // 80.
    RectTransformExtensions::SetTop(m_ContentRectTransform->Box(), drop + bar.Size().Y);
}

void SettingsPanelBackgroundOrientationFixer::OnStart() {
    OrientationManager::OnScreenChanged().Add(this, &SettingsPanelBackgroundOrientationFixer::RemovePanelBackground);
}

void SettingsPanelBackgroundOrientationFixer::RemovePanelBackground() const {
    if (DeviceData::IsPortrait()) m_PanelBackgroundImage->SetSprite({});
}
