/*
 * Fills thumbnails with sprites, marks the chosen one and turns taps into callbacks. The tap
 * handler reads the selected flag when the tap comes, so SetSelected can move the mark later
 * without connecting the button again.
 */
#include "table/themes/pickers/SelectableThumbnail.h"

#include <stdexcept>
#include <utility>

#include "engine/tween/Tween.h"

namespace EuchreGame {

void SelectableThumbnail::SetSelected(bool isSelected) {
    selectedImage->SetActive(isSelected);
    _selected = isSelected;
}

void SelectableThumbnail::ButtonAction(Handler<> buttonCallback) {
    selectionButton->OnClick.Add(this, [this, buttonCallback] {
        if (_selected) return;
        Tween::Scale(selectionButton->Object(), Vec3::All(0.9f), 0.1f)
            .SetUnscaled()
            .OnComplete(this, [this, buttonCallback] {
                buttonCallback();
                Tween::Scale(selectionButton->Object(), Vec3::All(1), 0.03f).SetUnscaled();
            });
    });
}

void SingleSpriteSelection::Setup(Sprite displaySprite, bool isSelected, Handler<> onClick) {
    imageHolder->SetSprite(std::move(displaySprite));
    SetSelected(isSelected);
    ButtonAction(std::move(onClick));
    SetupSelectionDefinition();
}

// Reads the size back from the image, so the sprite must be set first. A 200 by 100 sprite gets
// the landscape frame; a square one counts as portrait.
void SingleSpriteSelection::SetupSelectionDefinition() {
    const Vec2 size = imageHolder->GetSprite().Size();
    const bool isWide = size.X > size.Y;
    landscapeDefinition->SetActive(isWide);
    portraitDefinition->SetActive(!isWide);
}

void MultipleSpriteSelection::Setup(std::span<const Sprite> cardsToShow, bool isSelected, Handler<> onClick) {
    // Checked before any image changes, so a mismatch leaves the thumbnail as it was, and the loop
    // below can index both lists by one counter.
    if (cardsToShow.size() != images.size()) {
        throw std::invalid_argument("The card sprites and the thumbnail's images must be equal in number.");
    }
    for (std::size_t i = 0; i < images.size(); ++i) images[i]->SetSprite(cardsToShow[i]);
    SetSelected(isSelected);
    // Without a handler the button is left unconnected, and the thumbnail is for display only.
    if (onClick) ButtonAction(std::move(onClick));
}

void SingleSpriteMultipleImagesSelection::Setup(Sprite displaySprite, bool isSelected, Handler<> onClick) {
    for (const auto& image : images) image->SetSprite(displaySprite);
    SetSelected(isSelected);
    if (onClick) ButtonAction(std::move(onClick));
}

}  // namespace EuchreGame
