/*
 * Present subscribes to two events: the panel's opening, which leads to the impression and the
 * redraw, and the click, which goes to the derived class. AddAppIconParts builds the parts that
 * these steps use, so it has to run before them.
 */
#include "engagement/promotion/ui/AppIconButton.h"

#include <utility>

#include "kit/Controls.h"

namespace Tessora::Modules::CrossPromotion::Ui {

void AppIconButton::Present(GameEntry entry, Event<>& onPanelOpen) {
    _appData = std::move(entry);
    onPanelOpen.Add(this, &AppIconButton::DispatchImpression);
    onPanelOpen.Add(this, &AppIconButton::UpdateView);
    button->OnClick.Add(this, &AppIconButton::OnClick);
}

void AppIconButton::UpdateView() {
    // An empty entry leaves the old sprite and text in place.
    if (_appData.IsEmpty()) return;
    icon->SetSprite(Sprite::Find(_appData.Icon));
    appName->SetText(_appData.AppName);
}

void AppIconButton::Hide() {
    Object().SetActive(false);
    _reportsImpressions = false;
}

void AppIconButton::DispatchImpression() {
    if (_reportsImpressions && !_appData.IsEmpty()) ReportImpression();
}

void AddAppIconParts(AppIconButton& app, SceneObject& iconHolder) {
    app.icon = iconHolder.AddChild("Icon").Add<Image>(Sprite());
    app.icon->Box().Fill();

    const TextStyle style = Kit::OneLine(Kit::StyleOf(Kit::TextRole::Caption, TextAlign::Center));
    app.appName = app.Object().AddChild("Name").Add<Label>(std::string(), style, Kit::Colors::Text);

    app.button = Kit::MakeButton(app.Object());
    // The control sits on the button's object while the icon may sit on another, so the target is
    // named.
    app.button->Target = app.icon;
}

}  // namespace Tessora::Modules::CrossPromotion::Ui
