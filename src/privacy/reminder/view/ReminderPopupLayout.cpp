/*
 * Builds the popup in code and hands each part to the component that drives it. The view gets the
 * buttons, the canvas and the settings picture; the animation gets the backdrop, the panel, the
 * exit button and the toggle. The two row helpers each add a line to the settings section and
 * return its component.
 */
#include "kit/KeyTrap.h"
#include "kit/Surfaces.h"
#include "privacy/PopupCanvas.h"
#include "privacy/reminder/view/DefaultPopupView.h"

namespace Tessora::Modules::PersonalizedAdsReminder::View {
namespace {

using namespace Animation;
using Kit::SwitchFace;
using Kit::TextRole;

constexpr float AppIconSize = 32;
/// The panel rises from this far below its place.
constexpr Vec2 Drop{0, -140};
/// From the middle of the panel to its top right corner.
constexpr Vec2 ExitButtonPlace{Kit::PanelWidth / 2 - 30, 124};

SettingsView& AddAppRow(SceneObject& section) {
    auto& view = section.Add<SettingsView>();
    // The empty name and the "apps" icon stand only until SetAppInfo puts in those of the app.
    view._appName = Kit::AddRow(section, "", "apps");
    // AddRow gives back the label, so the icon is looked up from the label's parent.
    view._appIconImage = view._appName->Object().Parent()->FindBelow<Image>();
    view._appIconImage->SetTint(Color::White());
    Kit::FixSize(view._appIconImage->Object(), {AppIconSize, AppIconSize});
    return view;
}

ToggleAnimation& AddTrackingRow(SceneObject& section) {
    SceneObject& row = *Kit::AddRow(section, "Allow Tracking").Object().Parent();
    const SwitchFace face = Kit::AddSwitchFace(row);
    auto& toggle = row.Add<ToggleAnimation>();
    toggle.toggleBackground = face.Track;
    toggle.toggleDot = face.Knob;
    toggle.backgroundDisableColor = SwitchFace::OffColor;
    toggle.backgroundEnableColor = SwitchFace::OnColor;
    // Position 1 is off and position 2 is on, as TurnOn moves the dot from the first to the
    // second.
    toggle.dotPosition1 = SwitchFace::OffPosition;
    toggle.dotPosition2 = SwitchFace::OnPosition;
    return toggle;
}

}  // namespace

void BuildReminderPopup(SceneObject& root) {
    auto& view = root.Add<DefaultPopupView>();
    auto& animation = root.Add<PopupAnimation>();
    view.personalizedAdsPopupAnimation = animation;
    view.canvasScaler = MakePopupCanvas(root);
    animation.background = Kit::AddBackdrop(root);

    SceneObject& content = root.AddChild("Content");
    content.Box().Fill();
    // The panel and the exit button both go below this group, so they fade and take clicks
    // together. The backdrop stays outside it and fades on its own.
    animation.popupCanvasGroup = content.Add<UiGroup>();

    SceneObject& panel = Kit::AddPanel(content);
    Kit::AddText(panel, "See better ads", TextRole::Title, TextAlign::Center);
    Kit::AddText(panel, "Allow tracking in Settings, and your ads will suit your interests.", TextRole::Body,
                 TextAlign::Center);
    SceneObject& settings = Kit::AddSection(panel, "Settings");
    view.settingsView = AddAppRow(settings);
    Kit::AddSeparator(settings);
    animation.toggleAnimation = AddTrackingRow(settings);
    view.turnItOnButton = Kit::AddPrimaryButton(panel, "Turn it on");
    animation.popup = panel.Get<Image>();
    // Only the start is set; the resting place keeps the default of Vec2.
    animation.backgroundPosition1 = Drop;

    view.exitButton = Kit::AddIconButton(content, "CloseReminder", "close");
    // The trap presses the exit button, so it closes the popup by the same path as a click, outro
    // included.
    root.Add<Kit::KeyTrap>(Handler<>(&view, [&view] { view.exitButton->OnPointerClick({}); }));
    animation.exitButton = view.exitButton->Object();
    // The same drop as the panel's keeps the button at the corner during the rise: its height goes
    // from 124 - 140 = -16 to 124.
    animation.exitButtonPosition1 = ExitButtonPlace + Drop;
    animation.exitButtonPosition2 = ExitButtonPlace;
}

}  // namespace Tessora::Modules::PersonalizedAdsReminder::View
