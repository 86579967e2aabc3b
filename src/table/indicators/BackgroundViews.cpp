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
    if (!m_TableTexture->GetSprite()) return;
    const Vec2 size = m_TableTexture->Size();
    const float scale = std::max({1.0f, WorldSizeWidth() / size.X, WorldSizeHeight() / size.Y});
    m_TableTexture->Pose().SetLocalScale(Vec3::All(scale));
}

}  // namespace EuchreGame
