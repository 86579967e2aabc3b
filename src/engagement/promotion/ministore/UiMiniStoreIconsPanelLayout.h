// Sizes the mini store and its buttons from the screen, in pixels, each time it opens.
#pragma once

#include "engagement/promotion/ministore/UiMiniStoreIconsPanelAnimations.h"
#include "engagement/promotion/ministore/UiMiniStoreIconsPanelFactory.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LinearLayout.h"

namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore {

class UiMiniStoreIconsPanel;

class UiMiniStoreIconsPanelLayout final : public Component {
public:
    Handle<GridLayout> gridLayoutGroup;
    Handle<RowLayout> horizontalLayoutGroup;
    Handle<ScrollView> landscapeScroll;
    Handle<Button> expandArrow;
    Handle<Button> shrinkArrow;
    Handle<SceneObject> container;
    Handle<SceneObject> content;
    Handle<SceneObject> contentLandscape;
    Handle<SceneObject> contentPortrait;
    Handle<SceneObject> tapToClose;
    Handle<SceneObject> tapToCloseLandscape;
    Handle<UiMiniStoreIconsPanel> Panel;
    Handle<UiMiniStoreIconsPanelFactory> PanelFactory;
    Handle<UiMiniStoreIconsPanelAnimations> Animations;
    bool useExpandMethod = false;

    void Initialize(int count);
    void AdaptOrientation();
    void UpdateOrientation();

    /// Three columns.
    void AdaptToPortrait();
    /// One row.
    void AdaptToLandscape();
    /// One row that scrolls.
    void AdaptToLandscapeScroll();
    /// One row of nine, with an arrow that shows the rest.
    void AdaptToLandscapeExpand();

    void ExpandLandscape();
    void ShrinkLandscape();

private:
    Task<> AdaptWhenSettled(bool scrolls);
    Task<> ScrollToStart();

    void UseLandscapeValues();
    void UsePortraitValues();
    /// Gives the holder the size that the values in use call for, and returns it.
    Vec2 SizeHolder(SceneObject& holder) const;
    /// Sizes the grid's cells and their buttons, and returns the width that the cells leave between the paddings.
    float FitCells(int columns, Vec2 cell);
    void ScaleHeight(float factor);
    void ShowArrows(bool expand, bool shrink);

    bool isLandscape = false;
    int currentAmountOfApps = 0;
    // The side margin and the height in use, as fractions of the screen.
    float PercentageOffsetFromSides = 0.05f;
    float BGSizeBasedOnScreenHeightPercentage = 0.25f;
};

}  // namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore
