// The theme chooser: a scrolling grid of thumbnails that reports each choice at once and stays open.
#pragma once

#include <span>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/GridLayout.h"
#include "table/themes/pickers/Popup.h"
#include "table/themes/pickers/SelectableThumbnail.h"

namespace EuchreGame {

class DynamicChangePopup final : public Popup {
public:
    struct FrontThumbnailData {
        std::vector<Sprite> KQJA;
    };

    Handle<Label> title;
    Handle<ScrollView> scrollRect;
    Handle<GridLayout> gridLayoutGroup;
    Handle<Button> okButton;
    Handle<SceneObject> thumbnailContainer;
    ObjectTemplate singleSpriteSelectionTemplate;
    ObjectTemplate multipleSpriteSelectionTemplate;

    Event<const ThumbnailData&> onChoiceSelected;

    void Initialise() override;

    /// Both fill the grid and open the popup. An empty list throws std::invalid_argument and changes nothing.
    void SetupThumbnails(std::span<const Sprite> selectedThumbnails, int alreadySelectedIndex);
    void SetupFrontThumbnails(std::span<const FrontThumbnailData> selectedThumbnails, int alreadySelectedIndex);

    void SnapToTarget(int index);

    /// A wide sprite takes the whole width, and any other the whole height.
    static Vec2 FitAspectRatioInsideBounds(float maxX, float maxY, const Sprite& sprite);

private:
    void ResetGrid(Vec2 cellSize);
    SelectableThumbnail& AddThumbnail(const ObjectTemplate& kind);
    Handler<> Choice(ThumbnailData data);
    void BounceAndClose();

    std::vector<Handle<SelectableThumbnail>> _activeOnContainerThumbnails;
};

}  // namespace EuchreGame
