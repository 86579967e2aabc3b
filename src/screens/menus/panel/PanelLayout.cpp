#include "screens/menus/panel/PanelLayout.h"

#include <algorithm>

#include "core/utilities/screen/DeviceData.h"
#include "core/utilities/screen/OrientationManager.h"
#include "engine/ui/UiGroup.h"
#include "kit/Surfaces.h"
#include "screens/adaptation/SettingsFixers.h"

namespace EuchreGame::UI {

namespace {

constexpr float BarHeight = 60;
constexpr Vec2 LargestCard{520, 760};
constexpr float CardMargin = 32;

/// Shapes the panel's surface for the screen.
class SurfaceFit final : public Component {
    void OnEnable() override { OnFrame(); }
    void OnFrame() override { DeviceData::IsPortrait() ? FitPortrait() : FitLandscape(); }

    void FitPortrait() const {
        Object().Get<Image>().SetShape(RoundedShape{.Top = Kit::Colors::Surface, .Bottom = Kit::Colors::Surface});
        Box().Fill({-1, -1});  // the shape's smoothed edge stays off the screen
    }

    void FitLandscape() const {
        Object().Get<Image>().SetShape(Kit::Shapes::Panel);
        const float room = Object().Parent()->Box().Size().Y - 2 * CardMargin;
        Box().Place({0.5f, 0.5f}, {}, {LargestCard.X, std::min(LargestCard.Y, room)});
    }
};

/// A panel that is open when the screen turns to landscape becomes a card, and must not leave the table bare to taps.
void CoverTableInLandscape(const UiParentPanel& panel, SceneObject& backdrop) {
    if (panel.GetCurrentMenu() && !DeviceData::IsPortrait()) backdrop.SetActive(true);
}

SceneObject& AddTitleBar(SceneObject& body, UiParentPanel& panel) {
    SceneObject& bar = body.AddChild("Bar");
    bar.Box().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({-16, BarHeight});

    panel.Title = Kit::AddText(bar, "", Kit::TextRole::Title, TextAlign::Center);
    panel.Title->SetStyle(Kit::OneLine(panel.Title->Style()));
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
    SceneObject& backdrop = Kit::AddBackdrop(canvas).Object();
    backdrop.SetName(name + "Backdrop");
    auto& wholeScreenButton = backdrop.Add<Button>();
    wholeScreenButton.Shades.Pressed = wholeScreenButton.Shades.Normal;
    backdrop.SetActive(false);

    auto& panel = canvas.AddChild(name).Add<UiParentPanel>();
    panel.Box().Fill();
    panel.content = panel.Object().AddChild("Content");
    panel.content->Add<Image>();
    panel.content->Add<SurfaceFit>();
    OrientationManager::OnScreenChanged().Add(&panel, [&panel, &backdrop] { CoverTableInLandscape(panel, backdrop); });
    SceneObject& body = panel.content->AddChild("Body");
    body.Box().Fill({1, 1});

    SceneObject& pages = body.AddChild("Pages");
    pages.Box().Fill().SetOffsets({}, {0, -BarHeight});
    pages.Add<ClipRect>();

    auto& notchFixer = panel.Object().Add<SettingsNotchFixer>();
    notchFixer.m_TopBarRectTransform = AddTitleBar(body, panel);
    notchFixer.m_ContentRectTransform = pages;
    return {.Panel = panel, .WholeScreenButton = wholeScreenButton, .Pages = pages};
}

ScrollView& PanelLayout::FitPage(UiMenu& page) const {
    page.ParentPanel = Panel;
    page.Box().Fill();
    return Kit::AddScrollList(page.Object(), Kit::Gap, {.Left = 16, .Right = 16, .Top = 4, .Bottom = Kit::Margin});
}

}  // namespace EuchreGame::UI
