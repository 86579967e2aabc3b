/*
 * Writes the portrait or the landscape values to the object's own layout components or transform
 * on each frame. A turn of the screen thus needs no event, and a value set there from elsewhere is
 * overwritten on the next frame.
 */
#include "table/orientation/OrientationViews.h"

#include "table/layout/AnchorTransform.h"
#include "table/layout/SpriteAxisLayout.h"
#include "table/orientation/ScreenTraits.h"

namespace EuchreGame {

void AnchorOrientationView::UpdateOriginalOffsets() {
    originalPortraitOffset = offsetPortrait;
    originalLandscapeOffset = offsetLandscape;
}

void AnchorOrientationView::OnFrame() {
    // The raised safe area shifts x alone, and the portrait branch below leaves the shift out.
    const Vec2 adjustment{IsSafeAreaRaised() ? OffsetAdjustLandscapeNoHomeButton : 0, 0};
    Object().Get<AnchorTransform>().Anchor = IsLandscape() ? offsetLandscape + adjustment : offsetPortrait;
}

void SpriteLayoutOrientationView::OnFrame() {
    const float adjustment = IsSafeAreaRaised() ? m_ExtraFixForTabletWithNotch : 0;
    Object().Get<SpriteAxisLayout>().Offset = IsLandscape() ? offsetLandscape + adjustment : offsetPortrait;
}

void TableSlotViewOrientation::OnFrame() {
    // Tested before the orientation, so below `VeryLongAspect` this position wins over the other
    // two.
    if (gameCamera->Aspect() < VeryLongAspect) return Pose().SetLocalPosition(positionPortraitVeryLongAspectRatio);
    Pose().SetLocalPosition(IsLandscape() ? positionLandscape : positionPortrait);
}

void OrientationWindow::OnFrame() {
    Box().SetAnchoredPosition(IsLandscape() ? positionLandscape : positionPortrait);
    Box().SetSizeDelta(IsLandscape() ? sizeLandscape : sizePortrait);
}

}  // namespace EuchreGame
