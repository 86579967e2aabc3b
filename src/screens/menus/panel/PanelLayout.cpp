/*
 * Builds a menu panel: a backdrop button, a surface with a title bar, and a clipped area for the
 * pages. SurfaceFit reshapes the surface on every frame, from the orientation and the place of the
 * top bar, while a handler for screen changes brings up the backdrop under an open panel. Pages
 * are added afterwards and tied to the panel by FitPage.
 */
#include "screens/menus/panel/PanelLayout.h"

#include <algorithm>
#include <limits>

#include "core/utilities/screen/DeviceData.h"
#include "core/utilities/screen/OrientationManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGroup.h"
#include "kit/Surfaces.h"
#include "screens/adaptation/SettingsFixers.h"
#include "screens/topbar/TopHUD.h"

namespace EuchreGame::UI {

namespace {

// Used for the title bar and for the gap above the pages, which must agree.
constexpr float BarHeight = 60;
constexpr Vec2 LargestCard{520, 760};
constexpr float CardMargin = 32;

/// Shapes the panel's surface for the screen.
class SurfaceFit final : public Component {
    void OnEnable() override {
        // Looked up again on each enable until a bar is found, then kept.
        if (!_topBar) _topBar = Scenes::Find<TopHUD>();
        // Fits at once, so the surface is not first shown in the shape of an earlier orientation.
        OnFrame();
    }
    void OnFrame() override { DeviceData::IsPortrait() ? FitPortrait() : FitLandscape(); }

    void FitPortrait() const {
        Object().Get<Image>().SetShape(RoundedShape{.Top = Kit::Colors::Surface, .Bottom = Kit::Colors::Surface});
        Box().Fill({-1, -1});  // the shape's smoothed edge stays off the screen
    }

    /// A card between the top bar and the bottom of the screen, which leaves the scores in view.
    void FitLandscape() const {
        Object().Get<Image>().SetShape(Kit::Shapes::Panel);
        SceneObject& parent = *Object().Parent();
        const Rect area = parent.Box().Local();
        const float top = std::min(area.Max().Y, TopBarBottom(parent));
        // With an area from -400 to 400 and a bar that ends at 340, the room is 340 + 400 - 64 =
        // 676. That is below 760, so the card is 676 high, and its middle lies at -30.
        const float room = top - area.Y - 2 * CardMargin;
        const float middle = (top + area.Y) / 2 - area.Center().Y;
        Box().Place({0.5f, 0.5f}, {0, middle}, {LargestCard.X, std::min(LargestCard.Y, room)});
    }

    /// In the space of `parent`; beyond its top when there is no bar.
    float TopBarBottom(const SceneObject& parent) const {
        // Infinity loses the std::min in FitLandscape, so the area's own top counts.
        if (!_topBar) return std::numeric_limits<float>::infinity();
        SceneObject& bar = _topBar->m_TopHudBackground->Object();
        return Canvas::ToLocal(parent, Canvas::ScreenRect(bar).Min()).Y;
    }

    Handle<TopHUD> _topBar;
};

/// A panel that is open when the screen turns to landscape becomes a card, and must not leave the table bare to taps.
void CoverTableInLandscape(const UiParentPanel& panel, SceneObject& backdrop) {
    // This only turns the backdrop on; a turn back to portrait leaves it as it is.
    if (panel.GetCurrentMenu() && !DeviceData::IsPortrait()) backdrop.SetActive(true);
}

SceneObject& AddTitleBar(SceneObject& body, UiParentPanel& panel) {
    SceneObject& bar = body.AddChild("Bar");
    bar.Box().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({-16, BarHeight});

    panel.Title = Kit::AddText(bar, "", Kit::TextRole::Title, TextAlign::Center);
    panel.Title->SetStyle(Kit::OneLine(panel.Title->Style()));
    // Leaves 100 units free at either side for the back and custom buttons.
    panel.Title->Box().Fill({100, 0});

    SceneObject& backPlace = bar.AddChild("BackPlace");
    backPlace.Box().Fill();
    panel.BackButton = Kit::AddFlatButton(backPlace, "Back", "back");
    panel.BackButton->Box().Place({0, 0.5f}, {}, {0, Kit::TapSize});
    panel.BackButtonText = Kit::CaptionOf(*panel.BackButton);

    panel.CustomButton = Kit::AddFlatButton(bar, "");
    panel.CustomButton->Box().Place({1, 0.5f}, {}, {0, Kit::TapSize});
    panel.CustomButtonText = Kit::CaptionOf(*panel.CustomButton);
    return bar;
}

}  // namespace

PanelLayout PanelLayout::Build(SceneObject& canvas, const std::string& name) {
    // Added before the panel, and so drawn behind it.
    SceneObject& backdrop = Kit::AddBackdrop(canvas).Object();
    backdrop.SetName(name + "Backdrop");
    auto& wholeScreenButton = backdrop.Add<Button>();
    // A press on the backdrop must not show as a change of shade.
    wholeScreenButton.Shades.Pressed = wholeScreenButton.Shades.Normal;
    backdrop.SetActive(false);

    auto& panel = canvas.AddChild(name).Add<UiParentPanel>();
    panel.Box().Fill();
    panel.content = panel.Object().AddChild("Content");
    panel.content->Add<Image>();
    panel.content->Add<SurfaceFit>();
    // The handler holds references to both objects, so the backdrop must live as long as the
    // panel.
    OrientationManager::OnScreenChanged().Add(&panel, [&panel, &backdrop] { CoverTableInLandscape(panel, backdrop); });
    SceneObject& body = panel.content->AddChild("Body");
    // Makes up for the one unit by which the portrait surface reaches past the screen.
    body.Box().Fill({1, 1});

    SceneObject& pages = body.AddChild("Pages");
    pages.Box().Fill().SetOffsets({}, {0, -BarHeight});
    // Pages slide in and out sideways; the clip keeps them from showing outside the card.
    pages.Add<ClipRect>();

    auto& notchFixer = panel.Object().Add<SettingsNotchFixer>();
    notchFixer.m_TopBarRectTransform = AddTitleBar(body, panel);
    notchFixer.m_ContentRectTransform = pages;
    return {.Panel = panel, .WholeScreenButton = wholeScreenButton, .Pages = pages};
}

ScrollView& PanelLayout::FitPage(UiMenu& page) const {
    // UiMenu::OnCreate goes through ParentPanel, so this must be set before it runs.
    page.ParentPanel = Panel;
    page.Box().Fill();
    return Kit::AddScrollList(page.Object(), Kit::Gap, {.Left = 16, .Right = 16, .Top = 4, .Bottom = Kit::Margin});
}

}  // namespace EuchreGame::UI
