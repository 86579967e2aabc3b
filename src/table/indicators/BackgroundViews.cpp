/*
 * Both components take the background from the same theme event, one for a UI image and the other
 * for a sprite in the world. The second also rescales its sprite every frame, so that it covers
 * the view.
 */
#include "table/indicators/BackgroundViews.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "table/layout/SpriteTransformHelper.h"
#include "table/themes/BackgroundTheme.h"

namespace EuchreGame {

void BackgroundView::OnCreate() {
    BackgroundTheme::OnChangeBackground().Add(
        this, [this](const Sprite& background, const Sprite&, int) { Object().Get<Image>().SetSprite(background); });
}

void TableBackgroundChanger::OnCreate() {
    BackgroundTheme::OnChangeBackground().Add(
        this, [this](const Sprite& background, const Sprite&, int) { m_TableTexture->SetSprite(background); });
}

void TableBackgroundChanger::OnFrame() {
    using namespace SpriteTransformHelper;
    // Without a sprite there is no size to divide by below.
    if (!m_TableTexture->GetSprite()) return;
    const Vec2 size = m_TableTexture->Size();
    // The cloth lies on the origin, which the camera leaves while the table is drawn smaller.
    const Rect view = ScreenView();
    const Vec2 reach{std::max(-view.Min().X, view.Max().X), std::max(-view.Min().Y, view.Max().Y)};
    // A view from -3 to 5 across reaches 5 from the origin, so a cloth 8 wide must become 10 wide,
    // a scale of 1.25. The needier axis decides for both, and the scale never falls below 1.
    const float scale = std::max({1.0f, 2 * reach.X / size.X, 2 * reach.Y / size.Y});
    m_TableTexture->Pose().SetLocalScale(Vec3::All(scale));
}

}  // namespace EuchreGame
