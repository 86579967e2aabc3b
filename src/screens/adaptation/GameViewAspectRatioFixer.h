// Moves the portrait table up into the room that a top notch would have taken.
#pragma once

#include <vector>

#include "base/Describe.h"
#include "table/layout/SpriteAxisLayout.h"
#include "table/orientation/OrientationViews.h"

namespace EuchreGame {

// The numbers that `AdjustGameView` writes, kept in a base of their own so that they are described
// apart from the scene handles. They are not all of one kind: some become anchors, others portrait
// offsets or positions.
struct ShortPhoneValues {
    float m_HandViewTopShortPhone = 0.122f;
    float m_HandViewBottomShortPhone = 0.825f;
    float m_LeftRightNormalAnchorFix = 0.524f;
    // Used, like the others, only when there is no top notch, whatever the name suggests.
    float m_OffsetNotchedTopCardsView = 1.69f;
    // Equal to `m_LeftRightNormalAnchorFix` but independent of it: this one becomes the portrait Y
    // of the side labels, so changing either leaves the other alone.
    float m_LeftRightAnchorLabels = 0.524f;
    // Ends up as the bottom label's portrait Y offset, not as an anchor.
    float m_LabelBotAnchorTransformShortPhone = 0.28f;
    float m_OffsetTopLabelViewNotched = 0.768f;
    float m_LeftRightPlayedCardsOffsetFix = 0.96f;
    float m_TopTableSlotViewPortraitFixNotched = 2.2f;
    float m_BottomTableSlotView = -0.55f;
};
// A field added above must be named here too, or the description will not include it.
BOOST_DESCRIBE_STRUCT(ShortPhoneValues, (),
                      (m_HandViewTopShortPhone, m_HandViewBottomShortPhone, m_LeftRightNormalAnchorFix,
                       m_OffsetNotchedTopCardsView, m_LeftRightAnchorLabels, m_LabelBotAnchorTransformShortPhone,
                       m_OffsetTopLabelViewNotched, m_LeftRightPlayedCardsOffsetFix,
                       m_TopTableSlotViewPortraitFixNotched, m_BottomTableSlotView))

class GameViewAspectRatioFixer final : public Component, public ShortPhoneValues {
public:
    /// Changes nothing on a device with a top notch.
    void AdjustGameView();

    // `AdjustGameView` follows the handles without testing them, so they must be set before it
    // runs on a device without a top notch.
    Handle<SpriteAxisLayout> m_HandViewTopSpriteLayout;
    Handle<SpriteAxisLayout> m_BottomHandViewSpriteLayout;
    // May be empty, in which case the loop over it does nothing.
    std::vector<Handle<SpriteAxisLayout>> m_VerticalLayouts;
    Handle<SpriteLayoutOrientationView> m_TopHandOrientationView;
    std::vector<Handle<AnchorOrientationView>> m_LeftRightAnchorLabelOrientationViews;
    Handle<AnchorOrientationView> m_LabelBotLabelOrientationView;
    Handle<AnchorOrientationView> m_TopAnchorLabelOrientationView;
    std::vector<Handle<TableSlotViewOrientation>> m_TableSlotViewOrientationLeftRight;
    Handle<TableSlotViewOrientation> m_TableSlotViewCardTop;
    Handle<TableSlotViewOrientation> m_TableSlotViewBottomCard;
};

}  // namespace EuchreGame
