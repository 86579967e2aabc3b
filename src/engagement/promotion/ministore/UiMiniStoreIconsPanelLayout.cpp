/*
 * Fits the store to the screen at every opening. AdaptOrientation picks the holder, waits two
 * frames, then runs the one Adapt method that suits the orientation, the number of apps and the
 * expand setting. Each of those first loads the fractions for the device, then sizes the holder
 * from them, then fits the cells into it; the steps depend on each other in that order. The arrows
 * resize the grid's holder afterwards.
 */
#include "engagement/promotion/ministore/UiMiniStoreIconsPanelLayout.h"

#include <cmath>

#include "core/native/Native.h"
#include "engagement/promotion/ministore/UiMiniStoreIconsPanel.h"
#include "engine/app/Screen.h"

namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore {

using TessoraCore::Utilities::Native;

namespace {

// Side margins, as fractions of the screen's width.
constexpr float PercentageOffsetFromSidesNormal = 0.05f;
constexpr float PercentageOffsetFromSidesNotch = 0.1f;
constexpr float PercentageOffsetFromSidesNormalPortrait = 0.1f;
constexpr float PercentageOffsetFromSidesNormalPortraitTablet = 0.25f;

// The panel's height, as a fraction of the screen's.
constexpr float BGSizeBasedOnScreenHeightPercentagePhone = 0.25f;
constexpr float BGSizeBasedOnScreenHeightPercentageTablet = 0.2f;
constexpr float BGSizeBasedOnScreenHeightPercentagePortrait = 0.25f;
constexpr float BGSizeBasedOnScreenHeightPercentagePortraitTablet = 0.25f;

constexpr float SquatScreenRatio = 1.77f;
constexpr float TallScreenRatio = 2.16f;
constexpr int PortraitColumns = 3;
// Width over height, so portrait cells are a little taller than wide.
constexpr float PortraitCellAspect = 0.86315787f;
constexpr float ScrollSpacing = 57.5f;
constexpr float ExpandBottomPadding = 30;
constexpr float ExpandSeconds = 0.25f;

bool IsScreenWide() {
    return Screen::Width() > Screen::Height();
}

void PadRow(Insets& padding, float rowHeight) {
    padding.Top = std::trunc(0.1f * rowHeight);
    padding.Bottom = 0;
}

}  // namespace

// Subscribes to OnOpen, so it should run once; a second call would add a second subscription.
void UiMiniStoreIconsPanelLayout::Initialize(int count) {
    currentAmountOfApps = count;
    isLandscape = IsScreenWide();
    Panel->OnOpen.Add(this, &UiMiniStoreIconsPanelLayout::AdaptOrientation);
}

void UiMiniStoreIconsPanelLayout::UpdateOrientation() {
    // In the editor, the orientation stays as it was when the store was filled.
    if (!Native::IsEditor()) isLandscape = IsScreenWide();
}

void UiMiniStoreIconsPanelLayout::AdaptOrientation() {
    UpdateOrientation();
    ShowArrows(false, false);
    // In landscape without the expand method, 14 apps scroll and 9 stay in the grid. The factory's
    // HolderFor applies the same limit when it places the buttons, so the two must be changed
    // together.
    const bool scrolls = isLandscape && !useExpandMethod && PanelFactory->Buttons().size() > IconsInARow;
    container->SetActive(!scrolls);
    contentLandscape->SetActive(scrolls);
    contentPortrait->SetActive(false);
    StartRoutine(AdaptWhenSettled(scrolls));
}

Task<> UiMiniStoreIconsPanelLayout::AdaptWhenSettled(bool scrolls) {
    // The holders were switched just before, and measuring waits until the layout has caught up.
    co_await WaitEndOfFrame();
    co_await WaitEndOfFrame();
    if (scrolls) {
        AdaptToLandscapeScroll();
    } else if (!isLandscape) {
        AdaptToPortrait();
    } else if (useExpandMethod) {
        AdaptToLandscapeExpand();
    } else {
        AdaptToLandscape();
    }
}

// On a 1080 by 2340 screen the holder is 864 by 585. The sides get 25 each and the gap between
// rows is 29; a cell is about 214.6 by 248.6, which leaves some 170 for the two gaps between
// columns, 85 each. Two rows then take 549 of the 585, top padding included.
void UiMiniStoreIconsPanelLayout::AdaptToPortrait() {
    UsePortraitValues();
    const Vec2 size = SizeHolder(*content);
    const float side = std::trunc(0.03f * size.X);
    const float rowGap = std::trunc(0.05f * size.Y);
    // Must be set before FitCells, which subtracts the side padding.
    gridLayoutGroup->Edit().Padding = {.Left = side, .Right = side, .Top = std::trunc(0.8f * rowGap), .Bottom = 0};

    const float cellHeight = (size.Y - 0.15f * size.Y) / 2;
    const float spare = FitCells(PortraitColumns, {cellHeight * PortraitCellAspect, cellHeight});
    gridLayoutGroup->Edit().Spacing = {spare / (PortraitColumns - 1), rowGap};
    tapToClose->Box().SetSize({size.X, 0.3f * size.Y});
}

void UiMiniStoreIconsPanelLayout::AdaptToLandscape() {
    UseLandscapeValues();
    const Vec2 size = SizeHolder(*content);
    // A phone 1080 high gives a holder of 270 and cells of 202.5.
    const float cell = 0.75f * size.Y;
    const float spare = FitCells(currentAmountOfApps, {cell, cell});
    const int gaps = currentAmountOfApps - 1;
    // A single app has no gaps, and this avoids dividing by zero; an empty store ends up with 0 as
    // well.
    gridLayoutGroup->Edit().Spacing.X = gaps > 0 ? spare / static_cast<float>(gaps) : 0;
    // Changes only the top and bottom, so the width that FitCells measured still holds.
    PadRow(gridLayoutGroup->Edit().Padding, size.Y);
    tapToClose->Box().SetSize({size.X, 0.5f * size.Y});
}

void UiMiniStoreIconsPanelLayout::AdaptToLandscapeScroll() {
    UseLandscapeValues();
    const Vec2 size = SizeHolder(*contentLandscape);
    const float cell = 0.75f * size.Y;
    for (const auto& button : PanelFactory->Buttons()) {
        button->Box().SetSize({cell, cell});
        button->ChangeTextSize(cell);
    }
    horizontalLayoutGroup->Edit().Spacing = ScrollSpacing;
    PadRow(horizontalLayoutGroup->Edit().Padding, size.Y);
    tapToCloseLandscape->Box().SetSize({size.X, 0.5f * size.Y});
    StartRoutine(ScrollToStart());
}

Task<> UiMiniStoreIconsPanelLayout::ScrollToStart() {
    // The buttons have just been resized, so the row gets a frame to take its new width before it
    // is moved to its start.
    co_await WaitEndOfFrame();
    landscapeScroll->SetNormalizedPosition({0, 0});
}

void UiMiniStoreIconsPanelLayout::AdaptToLandscapeExpand() {
    UseLandscapeValues();
    const Vec2 size = SizeHolder(*content);
    ShowArrows(true, false);
    gridLayoutGroup->Edit().Padding.Bottom = ExpandBottomPadding;
    const float cell = 0.6f * size.Y;
    // Fitted for nine columns whatever the number of apps, so the rest wrap to a second row.
    const float spare = FitCells(IconsInARow, {cell, cell});
    // The rows lie the holder's height less 15 apart, whatever the cell: at 270 the cell is 162
    // and the gap 93, which makes 255. The second row thus belongs to the space that expanding
    // adds.
    gridLayoutGroup->Edit().Spacing = {spare / (IconsInARow - 1), size.Y - ExpandBottomPadding / 2 - cell};
    tapToClose->Box().SetSize({size.X, 0.5f * size.Y});
}

void UiMiniStoreIconsPanelLayout::ExpandLandscape() {
    ShowArrows(false, true);
    ScaleHeight(2);
    // Buttons count from 1 here, so this starts with the tenth, the first of the second row.
    Animations->OpenButtonsFromXandAbove(IconsInARow + 1);
}

void UiMiniStoreIconsPanelLayout::ShrinkLandscape() {
    ShowArrows(true, false);
    Animations->CloseButtonsFromXandAbove(IconsInARow + 1);
    ScaleHeight(0.5f);
}

void UiMiniStoreIconsPanelLayout::UseLandscapeValues() {
    // A safe area narrower than the screen means a cutout at a side, which calls for the wider
    // margin.
    const bool hasNotch = Screen::SafeArea().Width < Screen::Size().X;
    PercentageOffsetFromSides = hasNotch ? PercentageOffsetFromSidesNotch : PercentageOffsetFromSidesNormal;
    BGSizeBasedOnScreenHeightPercentage =
        Native::IsTablet() ? BGSizeBasedOnScreenHeightPercentageTablet : BGSizeBasedOnScreenHeightPercentagePhone;
}

void UiMiniStoreIconsPanelLayout::UsePortraitValues() {
    if (Native::IsIos() && Native::IsTablet()) {
        PercentageOffsetFromSides = PercentageOffsetFromSidesNormalPortraitTablet;
        BGSizeBasedOnScreenHeightPercentage = BGSizeBasedOnScreenHeightPercentagePortraitTablet;
        return;
    }
    const float ratio = Screen::Size().Y / Screen::Size().X;
    // Picks the nearer of two shapes, with the border at 1.965. A 1080 by 1920 screen, at 1.78, is
    // squat and gets 0.3125 of its height, 600 pixels; one of 1080 by 2340, at 2.17, keeps 0.25.
    const bool isSquat = std::abs(SquatScreenRatio - ratio) < std::abs(TallScreenRatio - ratio);
    PercentageOffsetFromSides = PercentageOffsetFromSidesNormalPortrait;
    BGSizeBasedOnScreenHeightPercentage = BGSizeBasedOnScreenHeightPercentagePortrait * (isSquat ? 1.25f : 1);
}

// Uses the fractions that the last call to UseLandscapeValues or UsePortraitValues left, so one of
// them must come first.
Vec2 UiMiniStoreIconsPanelLayout::SizeHolder(SceneObject& holder) const {
    const Vec2 screen = Screen::Size();
    const Vec2 size{screen.X - 2 * PercentageOffsetFromSides * screen.X,
                    BGSizeBasedOnScreenHeightPercentage * screen.Y};
    holder.Box().SetSize(size);
    return size;
}

// Returns the width left for gaps once the side padding and one row of cells are taken off. The
// content holder must have its size and padding by then. The result is negative if the cells do
// not fit.
float UiMiniStoreIconsPanelLayout::FitCells(int columns, Vec2 cell) {
    for (const auto& button : PanelFactory->Buttons()) button->ChangeTextSize(cell.Y);
    GridLayoutSettings& grid = gridLayoutGroup->Edit();
    grid.ConstraintCount = columns;
    grid.CellSize = cell;
    return content->Box().Size().X - grid.Padding.Total(Axis::Horizontal) - static_cast<float>(columns) * cell.X;
}

void UiMiniStoreIconsPanelLayout::ScaleHeight(float factor) {
    // Starts from the size at the time of the call: 2 takes a height of 270 to 540, and 0.5 takes
    // that back. Unscaled, so it also runs while the game's time stands still.
    Tween::Resize(*content, content->Box().Size() * Vec2{1, factor}, ExpandSeconds)
        .SetEase(Ease::InOutCubic)
        .SetUnscaled();
}

void UiMiniStoreIconsPanelLayout::ShowArrows(bool expand, bool shrink) {
    expandArrow->Object().SetActive(expand);
    shrinkArrow->Object().SetActive(shrink);
}

}  // namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore
