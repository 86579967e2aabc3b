/*
 * Builds the chooser's objects and gives the popup handles to those it works with later. The panel
 * stacks a title, the thumbnail area and the OK button. The area undoes the popup's zoom for the
 * view inside it, so the grid and its cells are measured in canvas units, and GridViewHeight
 * converts the grid's height back for the panel. The two cell builders become templates, from
 * which the popup makes a thumbnail for each entry.
 */
#include "table/themes/pickers/DynamicChangePopupLayout.h"

#include <algorithm>
#include <string>
#include <utility>

#include "kit/Surfaces.h"
#include "table/themes/pickers/DynamicChangePopup.h"
#include "table/themes/pickers/PopupFrame.h"

namespace EuchreGame {

namespace {

// Within the grid, lengths are in the units of the popup's canvas.
constexpr float CellGap = 18;
// How far a selection frame stands out from its cell. Two neighbouring frames need 16, which still
// fits into the CellGap of 18.
constexpr float FrameReach = 8;

/// Asks the panel for the height of the grid, up to a limit beyond which the grid scrolls.
class GridViewHeight final : public LayoutComponent, public Measurable {
public:
    explicit GridViewHeight(GridLayout& grid) : _grid(grid) {}

    // The grid answers in canvas units, and dividing by PopupZoom turns them into the panel's. At
    // a zoom of 2, a grid of 500 would ask for 250, and one of 800 for 330 instead of 400. The
    // width is left open.
    LayoutSize Measure(Axis axis) const override {
        if (axis == Axis::Horizontal) return {};
        const float height = std::min(_grid->Measure(axis).Preferred / PopupZoom, Tallest);
        return {.Min = height, .Preferred = height};
    }

private:
    static constexpr float Tallest = 330;

    Handle<GridLayout> _grid;
};

// The outline is a clear image with a border, and lets input through to the cell beneath. A
// positive reach becomes a negative inset, which pushes the edges out beyond the parent.
SceneObject& AddOutline(SceneObject& parent, std::string name, RoundedShape shape, float reach = 0) {
    auto& outline = parent.AddChild(std::move(name)).Add<Image>(Color::Clear(), shape);
    outline.SetCatchesInput(false);
    outline.Box().Fill({-reach, -reach});
    return outline.Object();
}

void AddSelection(SelectableThumbnail& thumbnail, float cornerRadius) {
    SceneObject& cell = thumbnail.Object();
    thumbnail.selectionButton = cell.Add<Button>();
    // Adding the reach to the radius keeps the frame's corners parallel to the cell's: 6 + 8 = 14
    // for a sprite, 20 + 8 = 28 for a card set.
    SceneObject& frame = AddOutline(
        cell, "Selected", {.Radius = cornerRadius + FrameReach, .BorderWidth = 5, .BorderColor = Kit::Colors::Accent},
        FrameReach);
    auto& badge = frame.AddChild("Badge").Add<Image>(Kit::Colors::Accent, Kit::Shapes::Pill);
    badge.Box().Place({1, 1}, {}, {40, 40});
    Kit::AddIcon(badge.Object(), "check", Kit::Colors::OnAccent, 26);
    // The badge is a child of the frame, so this one handle covers both.
    thumbnail.selectedImage = frame;
}

void BuildSingleSprite(SceneObject& cell) {
    constexpr Color edge = Kit::Colors::Text.WithAlpha(0.25f);
    auto& thumbnail = cell.Add<SingleSpriteSelection>();
    thumbnail.imageHolder = cell.Add<Image>(Sprite(), SpriteFit::Stretch);
    // Both outlines are built, because the cell exists before its sprite is known.
    thumbnail.portraitDefinition = AddOutline(cell, "Portrait", {.Radius = 8, .BorderWidth = 1, .BorderColor = edge});
    thumbnail.landscapeDefinition =
        AddOutline(cell, "Landscape", {.Radius = 6, .BorderWidth = 4, .BorderColor = Kit::Colors::Outline}, 2);
    AddSelection(thumbnail, 6);
}

void BuildCardSet(SceneObject& cell) {
    auto& thumbnail = cell.Add<MultipleSpriteSelection>();
    cell.Add<Image>(Kit::Colors::Raised, RoundedShape{.Radius = 20});
    // Cards 96 wide at steps of 100 leave gaps of 4 and reach from -198 to 198, which leaves 12
    // free at either side of a cell of 420.
    for (const float x : {-150.0f, -50.0f, 50.0f, 150.0f}) {
        auto& card = cell.AddChild("Card").Add<Image>(Sprite());
        card.Box().Place({0.5f, 0.5f}, {x, 0}, {96, 133});
        thumbnail.images.emplace_back(card);
    }
    AddSelection(thumbnail, 20);
}

}  // namespace

void BuildDynamicChangePopup(SceneObject& root) {
    auto& popup = root.Add<DynamicChangePopup>();
    SceneObject& panel = AddPopupFrame(popup);
    panel.Get<VerticalLayout>().Edit().Spacing = Kit::Gap;
    popup.title = Kit::AddText(panel, "", Kit::TextRole::Title, TextAlign::Center);

    SceneObject& area = panel.AddChild("Thumbnails");
    SceneObject& view = Kit::AddZoom(area, 1 / PopupZoom).AddChild("View");
    // The view is wider than the area by CellGap on both sides, and the grid's padding takes the
    // same amount back. The cells thus line up with the area, while the frames of the outer ones
    // have room inside the view.
    view.Box().Fill({-CellGap, 0});
    popup.scrollRect = view.Add<ScrollView>(ScrollSettings{.IndicatorColor = Kit::Colors::MutedText.WithAlpha(0.6f)});
    popup.thumbnailContainer = popup.scrollRect->AddContent();
    popup.gridLayoutGroup = popup.thumbnailContainer->Add<GridLayout>(GridLayoutSettings{
        .Padding = Insets::Symmetric(CellGap, 12), .Spacing = {CellGap, CellGap}, .ChildAlignment = Alignment::Top});

    // It sits on the area, outside the inner zoom, and so has to answer in the panel's units.
    area.Add<GridViewHeight>(*popup.gridLayoutGroup);

    popup.okButton = Kit::AddPrimaryButton(panel, "OK");
    popup.singleSpriteSelectionTemplate = BuildSingleSprite;
    popup.multipleSpriteSelectionTemplate = BuildCardSet;
}

}  // namespace EuchreGame
