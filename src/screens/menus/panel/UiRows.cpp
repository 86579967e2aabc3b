#include "screens/menus/panel/UiRows.h"

#include "core/native/Native.h"
#include "engine/ui/layout/LayoutItem.h"
#include "kit/Content.h"

namespace EuchreGame::UI {

void UiLabel::SetShown(bool isShown) const {
    Object().SetActive(isShown);
    if (Separator) Separator->SetActive(isShown);
}

void UiLabel::AddIcon(std::string_view name) const {
    Kit::AddIcon(Object(), name, Kit::Colors::Accent).Object().SetSiblingIndex(0);
}

void UiLabelText::OnStart() {
    if (!m_TweakTabletTextPositionStatistics || !TessoraCore::Utilities::Native::IsTablet()) return;
    // The margin counts from the row's own edge, so the value leaves the row's layout and spans the row.
    SceneObject& value = Text->Object();
    value.Add<LayoutItem>(LayoutItemSettings{.IsIgnored = true});
    value.Box().Fill().SetOffsets({TabletTextMarginLeft, 0}, {-Kit::Gap, 0});
}

void UiButtonImage::SetImageSize(Vec2 size) const {
    Kit::FixSize(Image->Object(), size);
}

void UiButtonMultiple::SetImages(const Sprite& sprite) const {
    for (const auto& image : Image) image->SetSprite(sprite);
}

}  // namespace EuchreGame::UI
