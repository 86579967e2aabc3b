/*
 * Ties the popup's buttons to its animation and its events. The exit button only starts the outro,
 * whose end raises OnExitClicked, while the other button raises OnGoToSettingsClicked at once. The
 * canvas is fitted before the intro starts, and again whenever the orientation changes.
 */
#include "privacy/reminder/view/DefaultPopupView.h"

#include <utility>

#include "core/native/Native.h"
#include "framework/bus/IMediator.h"
#include "framework/bus/messages/ApplicationMessages.h"
#include "framework/modules/Services.h"

namespace Tessora::Modules::PersonalizedAdsReminder::View {

using TessoraCore::Services;
using TessoraCore::GlobalEvents::OnOrientationChanged;
using TessoraCore::Utilities::Native;

void DefaultPopupView::SetAppInfo(Sprite appIcon, std::string appName) {
    settingsView->SetAppInfo(std::move(appIcon), std::move(appName));
}

void DefaultPopupView::OnEnable() {
    exitButton->OnClick.Add(this, &DefaultPopupView::PlayOutro);
    turnItOnButton->OnClick.Add(this, &DefaultPopupView::GoToSettings);
}

void DefaultPopupView::OnDisable() {
    // A button may be gone before the view is disabled, so its handle is tested first.
    if (exitButton) exitButton->OnClick.Remove(this, &DefaultPopupView::PlayOutro);
    if (turnItOnButton) turnItOnButton->OnClick.Remove(this, &DefaultPopupView::GoToSettings);
}

void DefaultPopupView::OnStart() {
    personalizedAdsPopupAnimation->OnOutroCompleted.Add(this, [this] { OnExitClicked.Raise(); });
    AdjustCanvas();
    personalizedAdsPopupAnimation->PlayIntroAnimation();
    Services::Mediator()->Listen(this, [this](const OnOrientationChanged&) { AdjustCanvas(); });
}

void DefaultPopupView::AdjustCanvas() {
    const ScreenOrientation orientation = Screen::Orientation();
    const bool isUpright =
        orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
    // Only an upright phone gets 0. A phone on its side gets 1, and so does a device that is not a
    // phone, however it is held.
    canvasScaler->SetMatch(Native::IsPhone() && isUpright ? 0 : 1);
}

}  // namespace Tessora::Modules::PersonalizedAdsReminder::View
