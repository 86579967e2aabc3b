/*
 * Chooses among three positions for the content, on creation, two frames after the start and at
 * each screen change.
 */
#include "screens/adaptation/MiddleWindowsPositionAdjuster.h"

#include "core/utilities/screen/DeviceData.h"
#include "core/utilities/screen/DeviceNotchUtility.h"
#include "core/utilities/screen/OrientationManager.h"

using TessoraCore::SafeArea::Notch::DeviceNotchUtility;

void MiddleWindowsPositionAdjuster::OnCreate() {
    // Has to be read before SetPosition runs, which may overwrite it; the last branch would
    // otherwise restore a moved position.
    _portraitPosition = m_Content->Box().AnchoredPosition();
    SetPosition();
    OrientationManager::OnScreenChanged().Add(this, &MiddleWindowsPositionAdjuster::SetPosition);
}

void MiddleWindowsPositionAdjuster::SetPosition() const {
    // Orientation is tested first, so a notch makes no difference on the landscape table.
    if (!DeviceData::IsPortrait()) {
        m_Content->Box().SetAnchoredPosition({0, m_AdjustPositionTablet});
    } else if (DeviceNotchUtility::HasTopNotch()) {
        m_Content->Box().SetAnchoredPosition({0, m_AdjustPosition});
    } else {
        m_Content->Box().SetAnchoredPosition(_portraitPosition);
    }
}

Task<> MiddleWindowsPositionAdjuster::SetPositionOnceSettled() {
    co_await WaitFrames(2);
    SetPosition();
}
