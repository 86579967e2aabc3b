// Places the left and right seats of the landscape table by how wide the screen is.
#pragma once

#include "base/Describe.h"
#include "table/layout/SpriteAxisLayout.h"
#include "table/orientation/OrientationViews.h"

namespace EuchreGame {

// The adjustable numbers are a struct of their own so that they can be read from JSON without
// touching the component's handles. The label defaults mirror each other: 0.24 + 0.76 = 1.
struct WideTabletValues {
    float m_LabelLeftOffset = 0.24f;
    float m_LabelRightOffset = 0.76f;
    float m_HandLeftAnchor_Normal = 0.155f;
    float m_HandLeftAnchor_MediumLong = 0.164f;
    float m_HandLeftAnchor_SuperLong = 0;
};
// Boost.Describe knows only the members listed here, so a new field has to be added to this list
// too.
BOOST_DESCRIBE_STRUCT(WideTabletValues, (),
                      (m_LabelLeftOffset, m_LabelRightOffset, m_HandLeftAnchor_Normal, m_HandLeftAnchor_MediumLong,
                       m_HandLeftAnchor_SuperLong))

class GameViewAspectRatioFixerTablet final : public Component, public WideTabletValues {
public:
    // Each bound belongs to the range above it: exactly 1.74 already takes the medium long anchor,
    // and exactly 2 the super long one.
    static constexpr float FAT_TABLET_ASPECT = 1.5f;
    static constexpr float MEDIUM_LONG_TABLET_ASPECT = 1.74f;
    static constexpr float LONG_TABLET_ASPECT = 2;

    /// Changes nothing below `FAT_TABLET_ASPECT`.
    void AdjustGameView();

    Handle<AnchorOrientationView> m_LabelLeft;
    Handle<AnchorOrientationView> m_LabelRight;
    Handle<SpriteLayoutOrientationView> m_HandLeft;
    Handle<SpriteLayoutOrientationView> m_HandRight;
    Handle<SpriteAxisLayout> m_HandLayoutLeft;
    Handle<SpriteAxisLayout> m_HandLayoutRight;

private:
    // A negative `extra` lowers the left values and raises the right ones by the same amount.
    void SetOffsetsForLabelsAndHandViews(float anchor, float extra);
};

}  // namespace EuchreGame
