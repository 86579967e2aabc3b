/*
 * Moves the labels and hands of the left and right seats to mirrored places, chosen by which of
 * three aspect ranges the screen falls in. AdjustGameView picks the range and its anchor, and the
 * second method applies that anchor to both sides.
 */
#include "screens/adaptation/GameViewAspectRatioFixerTablet.h"

namespace EuchreGame {
namespace {

constexpr float NormalTabletExtra = -0.02f;

}  // namespace

void GameViewAspectRatioFixerTablet::AdjustGameView() {
    const float aspect = SpriteTransformHelper::Aspect();
    if (aspect < FAT_TABLET_ASPECT) return;

    m_HandLeft->offsetLandscape = 0;
    m_HandRight->offsetLandscape = 0;
    if (aspect < MEDIUM_LONG_TABLET_ASPECT)
        return SetOffsetsForLabelsAndHandViews(m_HandLeftAnchor_Normal, NormalTabletExtra);
    SetOffsetsForLabelsAndHandViews(
        aspect < LONG_TABLET_ASPECT ? m_HandLeftAnchor_MediumLong : m_HandLeftAnchor_SuperLong, 0);
}

void GameViewAspectRatioFixerTablet::SetOffsetsForLabelsAndHandViews(float anchor, float extra) {
    m_LabelLeft->offsetLandscape.X = m_LabelLeftOffset + extra;
    m_LabelRight->offsetLandscape.X = m_LabelRightOffset - extra;
    m_LabelLeft->UpdateOriginalOffsets();
    m_LabelRight->UpdateOriginalOffsets();
    // With the default values, an aspect of 1.6 gives 0.155 - 0.02 = 0.135 on the left and 1 -
    // 0.155 + 0.02 = 0.865 on the right.
    m_HandLayoutLeft->Anchor = anchor + extra;
    m_HandLayoutRight->Anchor = 1 - anchor - extra;
}

}  // namespace EuchreGame
