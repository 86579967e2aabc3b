/*
 * On a device without a top notch, overwrites the anchors and portrait positions of hands, labels
 * and played cards with the numbers from `ShortPhoneValues`.
 */
#include "screens/adaptation/GameViewAspectRatioFixer.h"

#include "core/utilities/screen/DeviceNotchUtility.h"

namespace EuchreGame {
namespace {

void RestLabelAt(AnchorOrientationView& label, float y) {
    // Written before the call below, so that `UpdateOriginalOffsets` runs with the new height in
    // place.
    label.offsetPortrait.Y = y;
    label.UpdateOriginalOffsets();
}

}  // namespace

void GameViewAspectRatioFixer::AdjustGameView() {
    if (TessoraCore::SafeArea::Notch::DeviceNotchUtility::HasTopNotch()) return;

    m_HandViewTopSpriteLayout->Anchor = m_HandViewTopShortPhone;
    m_BottomHandViewSpriteLayout->Anchor = m_HandViewBottomShortPhone;
    // The side hands change their `NormalAnchor`, whereas the top and bottom hands above change
    // their `Anchor`.
    for (const auto& layout : m_VerticalLayouts) layout->NormalAnchor = m_LeftRightNormalAnchorFix;
    m_TopHandOrientationView->offsetPortrait = m_OffsetNotchedTopCardsView;

    for (const auto& label : m_LeftRightAnchorLabelOrientationViews) RestLabelAt(*label, m_LeftRightAnchorLabels);
    RestLabelAt(*m_TopAnchorLabelOrientationView, m_OffsetTopLabelViewNotched);
    RestLabelAt(*m_LabelBotLabelOrientationView, m_LabelBotAnchorTransformShortPhone);

    // Only Y is replaced. Each slot keeps its own X, so one value serves both left and right.
    for (const auto& slot : m_TableSlotViewOrientationLeftRight)
        slot->positionPortrait.Y = m_LeftRightPlayedCardsOffsetFix;
    m_TableSlotViewCardTop->positionPortrait.Y = m_TopTableSlotViewPortraitFixNotched;
    m_TableSlotViewBottomCard->positionPortrait.Y = m_BottomTableSlotView;
}

}  // namespace EuchreGame
