#include "screens/menus/panel/UiRows.h"

#include "kit/Content.h"

namespace EuchreGame::UI {

void UiLabel::SetShown(bool isShown) const {
    Object().SetActive(isShown);
    if (Separator) Separator->SetActive(isShown);
}

void UiLabel::AddIcon(std::string_view name) const {
    Kit::AddIcon(Object(), name, Kit::Colors::Accent).Object().SetSiblingIndex(0);
}

void UiButtonImage::SetImageSize(Vec2 size) const {
    Kit::FixSize(Image->Object(), size);
}

void UiButtonMultiple::SetImages(const Sprite& sprite) const {
    for (const auto& image : Image) image->SetSprite(sprite);
}

}  // namespace EuchreGame::UI
