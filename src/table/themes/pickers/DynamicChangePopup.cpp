/*
 * Fills the grid with thumbnails, opens the popup at the current choice and reports each new one.
 * Both setup methods take the same steps: refuse an empty list, clear the grid and size its cells,
 * add the thumbnails, show the popup and scroll. A thumbnail's place in the active list is the
 * index that is marked, reported and scrolled to, so the list must keep the order of the input.
 */
#include "table/themes/pickers/DynamicChangePopup.h"

#include <stdexcept>

#include <fmt/format.h>

#include "base/Maths.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace EuchreGame {

namespace {

constexpr Vec2 SpriteCellBounds{204, 142};
constexpr Vec2 CardSetCell{420, 182};

// Called before ResetGrid, so that a refused list leaves the old thumbnails in place, and before
// `front()`, which needs an element.
void RequireAny(std::size_t count) {
    if (count == 0) throw std::invalid_argument("No thumbnails found for selection.");
}

}  // namespace

void DynamicChangePopup::Initialise() {
    Popup::Initialise();
    okButton->OnClick.Add(this, &DynamicChangePopup::BounceAndClose);
}

void DynamicChangePopup::SetupThumbnails(std::span<const Sprite> selectedThumbnails, int alreadySelectedIndex) {
    RequireAny(selectedThumbnails.size());
    // The first sprite sets the cell size for all of them.
    ResetGrid(FitAspectRatioInsideBounds(SpriteCellBounds.X, SpriteCellBounds.Y, selectedThumbnails.front()));
    for (int i = 0; i < std::ssize(selectedThumbnails); ++i) {
        const Sprite& sprite = selectedThumbnails[i];
        AddThumbnail(singleSpriteSelectionTemplate).Setup(sprite, i == alreadySelectedIndex, Choice({sprite, i}));
    }
    OnShow();
    SnapToTarget(alreadySelectedIndex);
}

void DynamicChangePopup::SetupFrontThumbnails(std::span<const FrontThumbnailData> selectedThumbnails,
                                              int alreadySelectedIndex) {
    RequireAny(selectedThumbnails.size());
    ResetGrid(CardSetCell);
    for (int i = 0; i < std::ssize(selectedThumbnails); ++i) {
        // A card set has no single sprite to report, so its choice carries just the index.
        AddThumbnail(multipleSpriteSelectionTemplate)
            .Setup(selectedThumbnails[i].KQJA, i == alreadySelectedIndex, Choice({.index = i}));
    }
    OnShow();
    SnapToTarget(alreadySelectedIndex);
}

void DynamicChangePopup::SnapToTarget(int index) {
    // Thumbnails may have been added a moment ago, and scrolling needs their final places.
    Canvas::RefreshAll();
    const GridLayoutSettings& grid = gridLayoutGroup->Settings();
    const float step = grid.CellSize.Y + grid.Spacing.Y;
    const auto count = std::ssize(_activeOnContainerThumbnails);
    // No gap follows the last row: 4 cells of 142 with gaps of 18 make 160 * 4 - 18 = 622. Index 0
    // then gives position 1, the top, and index 2 gives 1 - 320 / 622, about 0.49.
    const float length = step * static_cast<float>(count) - grid.Spacing.Y;
    scrollRect->SetVerticalPosition(Clamp01(1 - step * static_cast<float>(index) / length));

    // That position is right for one column; with several it can leave the thumbnail half outside.
    if (index >= 0 && index < count) scrollRect->Reveal(*_activeOnContainerThumbnails[index]->selectedImage);
}

// Scales both sides by one factor, which keeps the proportions. Within 204 by 142, a sprite of 408
// by 200 is halved to 204 by 100, and one of 100 by 200 shrinks by 0.71 to 71 by 142.
Vec2 DynamicChangePopup::FitAspectRatioInsideBounds(float maxX, float maxY, const Sprite& sprite) {
    const Vec2 size = sprite.Size();
    return size * (size.X > size.Y ? maxX / size.X : maxY / size.Y);
}

void DynamicChangePopup::ResetGrid(Vec2 cellSize) {
    for (const auto& thumbnail : _activeOnContainerThumbnails) {
        thumbnail->Object().SetActive(false);  // or it would hold its cell until the end of the frame
        thumbnail->Object().Destroy();
    }
    // New thumbnails must count from 0 again, in their names as in their indices.
    _activeOnContainerThumbnails.clear();
    gridLayoutGroup->Edit().CellSize = cellSize;
}

SelectableThumbnail& DynamicChangePopup::AddThumbnail(const ObjectTemplate& kind) {
    const auto name = fmt::format("Thumbnail {}", _activeOnContainerThumbnails.size());
    auto& thumbnail = SceneObject::Instantiate(name, kind, &*thumbnailContainer).Get<SelectableThumbnail>();
    _activeOnContainerThumbnails.emplace_back(thumbnail);
    return thumbnail;
}

// The data is captured by value, since the callers pass a temporary. Clearing every mark before
// setting one leaves a single thumbnail selected, and listeners hear of the choice after the grid
// shows it.
Handler<> DynamicChangePopup::Choice(ThumbnailData data) {
    return {this, [this, data] {
                for (const auto& thumbnail : _activeOnContainerThumbnails) thumbnail->SetSelected(false);
                _activeOnContainerThumbnails.at(data.index)->SetSelected(true);
                onChoiceSelected.Raise(data);
            }};
}

void DynamicChangePopup::BounceAndClose() {
    // The popup closes once the button has shrunk. The second tween brings it back to full size
    // for the next opening.
    Tween::Scale(okButton->Object(), Vec3::All(0.9f), 0.1f).SetUnscaled().OnComplete(this, [this] {
        OnClose();
        Tween::Scale(okButton->Object(), Vec3::All(1), 0.1f).SetUnscaled();
    });
}

}  // namespace EuchreGame
