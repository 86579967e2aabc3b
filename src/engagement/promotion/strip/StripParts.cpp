/*
 * Builds the strip's object tree and connects its components. Under the canvas root lies a place
 * of fixed size, in it the surface that zooms, and in that the scrolling row. The app button is
 * only a template here, which the factory runs for each button it makes. The animations and the
 * initializer get the same factory, so both work on one list of buttons.
 */
#include "engagement/promotion/strip/UiMoreGamesIconsPanel.h"
#include "engagement/promotion/strip/UiMoreGamesIconsPanelInitializer.h"
#include "engine/app/Screen.h"
#include "kit/Surfaces.h"

namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesIconsPanel {
namespace {

// On a canvas of the reference height.
constexpr Vec2 StripSize{576, 144};
constexpr Vec2 Padding{10, 10};
constexpr float BottomMargin = 18;
constexpr float DpToUnits = 1.63f;

void BuildAppButton(SceneObject& object) {
    auto& app = object.Add<UiMoreGamesAppIconButton>();
    app.MinMaxFontSize = {15, 19};
    app.GameIconParent = object.AddChild("IconHolder");
    app.GameIconParent->Box().Fill();

    app.shadow = app.GameIconParent->AddChild("Shadow").Add<Image>(Sprite::Load("promotion/icon-shadow"));
    app.shadow->Box().Fill();
    // Has to run before the lines below, which place the icon and the name.
    AddAppIconParts(app, *app.GameIconParent);
    app.icon->Box().SetAnchors({0.06f, 0.1f}, {0.94f, 0.98f});  // the shadow shows below it
    // Anchors and pivot all lie on the bottom edge, so the height that SetSizeScale gives the name
    // later grows upward from there.
    app.appName->Box().SetAnchors({0.02f, 0}, {0.98f, 0}).SetPivot({0.5f, 0});
}

/// The holder that pops open, in a place that keeps its size.
SceneObject& AddContent(SceneObject& root) {
    SceneObject& place = root.AddChild("Place");
    // The lower edge of the safe area as a fraction of the screen height: an inset of 60 on a
    // height of 2400 gives 0.025. Using one point for both anchors keeps the strip at its fixed
    // size.
    const Vec2 safeBottom{0.5f, Screen::SafeArea().Y / Screen::Size().Y};
    place.Box().Place({0.5f, 0}, {0, BottomMargin}, StripSize).SetAnchors(safeBottom, safeBottom);

    SceneObject& content = place.AddChild("StripSurface");
    content.Box().Fill();
    Kit::AddZoom(content, DpToUnits).Add<Image>(Color::White(), Kit::Shapes::Panel);
    return content;
}

ScrollView& AddRow(SceneObject& content) {
    SceneObject& view = content.AddChild("Row");
    view.Box().Fill(Padding);
    auto& row = view.Add<ScrollView>(
        ScrollSettings{.IsHorizontal = true, .IsVertical = false, .IndicatorColor = Color::Clear()});
    // The row leaves the widths alone because the factory sets them from the number of buttons.
    row.AddContent().Add<RowLayout>(LinearLayoutSettings{.ControlsWidth = false, .ExpandsHeight = true});
    return row;
}

void BuildStrip(SceneObject& root, int sortOrder) {
    constexpr float height = UiMoreGamesIconsPanelFactory::ReferenceResolutionHeight;
    // The factory divides the canvas height by this same constant, so a canvas 1386 units high
    // gives a text factor of 1.
    root.Add<Canvas>(CanvasSettings{
        .SortOrder = sortOrder, .Units = CanvasUnits::Reference, .ReferenceSize = {height, height}, .Match = 1});
    root.Add<UiMoreGamesIconsPanel>();
    SceneObject& content = AddContent(root);

    // Sits on the place and not on the surface, whose scale the animations change.
    auto& factory = content.Parent()->Add<UiMoreGamesIconsPanelFactory>();
    factory.templateIconButton = BuildAppButton;
    factory.scrollView = AddRow(content);
    factory.fontColor = Kit::Colors::Text;

    // This and the initializer must be on the root, since the panel looks for them on its own
    // object when it wakes.
    auto& animations = root.Add<UiMoreGamesIconsPanelAnimations>();
    animations.content = content;
    animations.hScroll = factory.scrollView;
    animations.toggleInteractionImages = content.Add<UiGroup>();
    animations.PanelFactory = factory;

    auto& initializer = root.Add<UiMoreGamesIconsPanelInitializer>();
    initializer.PanelAnimations = animations;
    initializer.PanelFactory = factory;
}

}  // namespace

UiMoreGamesIconsPanel& AddMoreGamesStrip(int sortOrder) {
    const auto build = [sortOrder](SceneObject& root) { BuildStrip(root, sortOrder); };
    return SceneObject::Instantiate("MoreGamesStrip", build).Get<UiMoreGamesIconsPanel>();
}

}  // namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesIconsPanel
