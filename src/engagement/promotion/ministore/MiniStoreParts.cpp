/*
 * Builds the mini store's object tree in code and wires its components together. One root carries
 * the canvas, the panel, the layout, the factory, the animations and the initializer, and each
 * holds handles to the others that it works with. The layout is filled first, since the factory
 * and the animations copy their handles from it, and the initializer is wired last. Both the grid
 * and the scrolling row are built up front; the layout picks between them at each opening.
 */
#include <string>
#include <utility>

#include "engagement/promotion/ministore/UiMiniStoreIconsPanel.h"
#include "engagement/promotion/ministore/UiMiniStoreIconsPanelInitializer.h"
#include "engine/app/Screen.h"
#include "kit/KeyTrap.h"
#include "kit/Surfaces.h"

namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore {
namespace {

using StoreLayout = UiMiniStoreIconsPanelLayout;

/// Over the developer menu, which can open it.
constexpr int SortOrder = Kit::Layers::Developer + 50;
// In dp. Used through Pixels on the holder, which is measured in pixels, and as it stands inside a
// zoomed surface, which is already scaled by the density.
constexpr float TitleBarHeight = 52;

// The canvas counts in pixels, as the layout does.
float Pixels(float dp) {
    // At a density of 2.5, the title bar's 52 dp become 130 pixels.
    return dp * Screen::Density();
}

// The factory's template: it runs for every button made. It only sets up the parts; the heights of
// the icon and the name come later, from ChangeTextSize, which needs both layout items to exist.
void BuildAppButton(SceneObject& object) {
    auto& app = object.Add<UiMiniStoreAppIconButton>();
    object.Add<VerticalLayout>(LinearLayoutSettings{.ExpandsWidth = true});
    SceneObject& iconHolder = object.AddChild("IconHolder");
    AddAppIconParts(app, iconHolder);
    // The icon covers 0.88 of the holder each way. At the 1.1 scale that ChangeTextSize gives the
    // holder, that is 0.968 of the holder's unscaled size, so the icon stays within its share.
    app.icon->Box().SetAnchors({0.06f, 0.06f}, {0.94f, 0.94f});  // room for the holder, which is scaled up
    app.LEIcon = iconHolder.Add<LayoutItem>();
    app.LEText = app.appName->Object().Add<LayoutItem>(LayoutItemSettings{.MinWidth = 0, .MinHeight = 0});
}

/// A child that the holder's layout leaves alone.
SceneObject& AddTrim(SceneObject& holder, std::string name) {
    // The grid sits on the content holder itself, so a frame or a close hint that was not ignored
    // would take up a cell and push the icons along.
    SceneObject& trim = holder.AddChild(std::move(name));
    trim.Add<LayoutItem>(LayoutItemSettings{.IsIgnored = true});
    return trim;
}

/// The surface behind a holder, with a title bar above it. Returns the bar.
SceneObject& AddFrame(SceneObject& holder) {
    SceneObject& frame = AddTrim(holder, "Frame");
    // The positive top offset lets the frame reach past the holder's upper edge by the bar's
    // height, 104 pixels at a density of 2. The holder's own size stays free for icons, and the
    // layout's sums need not allow for the bar.
    frame.Box().Fill().SetOffsets({}, {0, Pixels(TitleBarHeight)});
    SceneObject& surface = Kit::AddZoom(frame, Screen::Density());
    surface.Add<Image>(Color::White(), Kit::Shapes::Panel);

    SceneObject& bar = Kit::AddLine(surface, "Bar", 0, {.Left = Kit::Margin, .Right = 4, .Top = 4});
    // Hangs from the surface's top edge, 52 units down, and so ends just where the holder begins.
    bar.Box().SetAnchors({0, 1}, {1, 1}).SetOffsets({0, -TitleBarHeight}, {});
    Kit::Stretch(Kit::AddText(bar, "More Games", Kit::TextRole::Title).Object());
    return bar;
}

/// Hangs below a holder. A tap on it falls through to the backdrop.
SceneObject& AddTapToClose(SceneObject& holder) {
    SceneObject& area = AddTrim(holder, "TapToClose");
    // Anchored to the holder's bottom edge and pivoted at its own top, so it grows downwards
    // whatever its size. The layout sets that size at each opening.
    area.Box().SetAnchors({0.5f, 0}, {0.5f, 0}).SetPivot({0.5f, 1});
    auto& pill =
        Kit::AddZoom(area, Screen::Density()).AddChild("Pill").Add<Image>(Kit::Colors::Raised, Kit::Shapes::Pill);
    pill.Box().SetSize({132, 32});
    pill.SetCatchesInput(false);
    Kit::AddText(pill.Object(), "Tap to close", Kit::TextRole::Body, TextAlign::Center).Box().Fill();
    return area;
}

// The handler may be left out for the grid's button, as the panel itself subscribes to the one
// stored in its `close`. The scrolling row's button is not stored there and has to bring its own.
Button& AddCloseButton(SceneObject& bar, Handler<> onClick = {}) {
    return Kit::AddIconButton(bar, "CloseStore", "close", std::move(onClick));
}

// A tap and the trapped key share one handler. The returned object is what the animations switch
// on and off as the background.
SceneObject& AddBackground(UiMiniStoreIconsPanel& panel) {
    const Handler<> close{&panel, &UiMiniStoreIconsPanel::ClosePanel};
    Image& backdrop = Kit::AddBackdrop(panel.Object());
    backdrop.SetTint(Kit::Colors::Backdrop.WithAlpha(0.84f));  // so that no prompt below looks tappable
    backdrop.Object().Add<Button>().OnClick.Add(close);
    backdrop.Object().Add<Kit::KeyTrap>(close);
    return backdrop.Object();
}

// Needs layout.Panel to be set already, since it hands the close button to the panel. The content
// holder gets its size only at an opening.
void AddGrid(StoreLayout& layout) {
    layout.container = layout.Object().AddChild("Container");
    layout.container->Box().Fill();
    layout.content = layout.container->AddChild("Content");
    // The column count, cell size and spacing are left open here; the layout's Adapt methods set
    // them for the screen at hand.
    layout.gridLayoutGroup = layout.content->Add<GridLayout>(
        GridLayoutSettings{.Padding = Insets::Symmetric(Pixels(Kit::Margin), Pixels(Kit::Gap)),
                           .ChildAlignment = Alignment::Top,
                           .Constraint = GridConstraint::FixedColumnCount});

    SceneObject& bar = AddFrame(*layout.content);
    layout.expandArrow = Kit::AddIconButton(bar, "ExpandStore", "down", {&layout, &StoreLayout::ExpandLandscape});
    layout.shrinkArrow = Kit::AddIconButton(bar, "ShrinkStore", "down", {&layout, &StoreLayout::ShrinkLandscape});
    // The same picture as the other arrow, turned half round so that it points up.
    layout.shrinkArrow->Pose().SetLocalEuler({0, 0, 180});
    layout.Panel->close = AddCloseButton(bar);
    layout.tapToClose = AddTapToClose(*layout.content);
}

// The frame and the close hint hang on the outer holder, beside the scroll view and not in it, so
// they stay put while the icons scroll.
void AddScrollingRow(StoreLayout& layout) {
    layout.contentLandscape = layout.Object().AddChild("ContentLandscape");
    AddCloseButton(AddFrame(*layout.contentLandscape), {layout.Panel.Get(), &UiMiniStoreIconsPanel::ClosePanel});
    layout.tapToCloseLandscape = AddTapToClose(*layout.contentLandscape);

    SceneObject& view = layout.contentLandscape->AddChild("Row");
    view.Box().Fill({Pixels(Kit::Gap), 0});
    layout.landscapeScroll = view.Add<ScrollView>(ScrollSettings{.IsHorizontal = true, .IsVertical = false});
    // The row does not size its children, because AdaptToLandscapeScroll sets each button's box
    // directly.
    layout.horizontalLayoutGroup = layout.landscapeScroll->AddContent().Add<RowLayout>(
        LinearLayoutSettings{.ControlsWidth = false, .ControlsHeight = false});
}

// Copies handles, so the grid, the scrolling row and the portrait holder must all be in the layout
// before this is called.
UiMiniStoreIconsPanelFactory& AddFactory(const StoreLayout& layout) {
    auto& factory = layout.Object().Add<UiMiniStoreIconsPanelFactory>();
    factory.templateIconButton = BuildAppButton;
    factory.content = layout.content;
    // The scroll view's inner content, where the buttons belong. The animations get the outer
    // holder instead, so that the frame pops open along with the row.
    factory.contentLandscape = layout.landscapeScroll->Content;
    factory.contentPortrait = layout.contentPortrait;
    factory.useExpandMethod = layout.useExpandMethod;
    return factory;
}

// Reads layout.PanelFactory, so the factory must have been added and stored first.
UiMiniStoreIconsPanelAnimations& AddAnimations(const StoreLayout& layout, SceneObject& background) {
    auto& animations = layout.Object().Add<UiMiniStoreIconsPanelAnimations>();
    animations.container = layout.container;
    animations.content = layout.content;
    animations.contentLandscape = layout.contentLandscape;
    animations.contentPortrait = layout.contentPortrait;
    animations.background = background;
    animations.PanelFactory = layout.PanelFactory;
    animations.useExpandMethod = layout.useExpandMethod;
    return animations;
}

void BuildMiniStore(SceneObject& root, bool useExpandMethod) {
    root.Add<Canvas>(CanvasSettings{.SortOrder = SortOrder, .Units = CanvasUnits::Pixels});
    root.Add<UiGroup>();
    auto& panel = root.Add<UiMiniStoreIconsPanel>();
    SceneObject& background = AddBackground(panel);

    auto& layout = root.Add<StoreLayout>();
    layout.Panel = panel;
    layout.useExpandMethod = useExpandMethod;
    AddGrid(layout);
    AddScrollingRow(layout);
    layout.contentPortrait = root.AddChild("ContentPortrait");
    layout.PanelFactory = AddFactory(layout);
    layout.Animations = AddAnimations(layout, background);
    // The first opening shows the holder that it needs.
    layout.container->SetActive(false);
    layout.contentLandscape->SetActive(false);

    // Its OnCreate goes through PanelAnimations, and from there to the holders and the background,
    // so all of these have to be wired before it runs.
    auto& initializer = root.Add<UiMiniStoreIconsPanelInitializer>();
    initializer.PanelAnimations = layout.Animations;
    initializer.PanelFactory = layout.PanelFactory;
    initializer.PanelLayout = layout;
}

}  // namespace

// The flag is captured by value and reaches the layout, the factory and the animations alike; they
// have to agree on it, or buttons would be placed, shown and measured by different rules.
UiMiniStoreIconsPanel& AddMiniStore(bool useExpandMethod) {
    const auto build = [useExpandMethod](SceneObject& root) { BuildMiniStore(root, useExpandMethod); };
    return SceneObject::Instantiate("MiniStore", build).Get<UiMiniStoreIconsPanel>();
}

}  // namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore
