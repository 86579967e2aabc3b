/*
 * Creates the popup from its template and bans some kinds of ad while it is open. An empty _view
 * means that no popup is open. The view's exit event leads to HidePopup, and its settings event to
 * OpenSettings, which closes the popup before it calls the handler given at construction.
 */
#include "privacy/reminder/ViewHandler.h"

#include <utility>

#include "base/Errors.h"
#include "base/text/Format.h"
#include "engine/scene/Scenes.h"
#include "framework/contracts/ads/IAdVisibilityBanManager.h"
#include "framework/modules/Services.h"

namespace Tessora::Modules::PersonalizedAdsReminder {

using TessoraCore::Services;
using TessoraCore::Ads::Types::AdType;

// Showing and hiding walk this same list, so a type added here is both banned and released.
constexpr AdType BannedAds[] = {AdType::Mrec, AdType::Footer};

ViewHandler::ViewHandler(std::string popupTemplate, std::string appIcon, std::string appName, Handler<> openSettings)
    : _popupTemplate(std::move(popupTemplate)),
      _appIcon(std::move(appIcon)),
      _appName(std::move(appName)),
      _openSettings(std::move(openSettings)) {}

void ViewHandler::ShowPopup() {
    if (_view) return;
    const ObjectTemplate build = Scenes::FindTemplate(_popupTemplate);
    // Checked before the bans are added, so a missing template does not leave the ads hidden.
    if (!build) throw InvalidOperation(Format("There is no template \"{0}\".", _popupTemplate));

    for (const AdType type : BannedAds) Services::AdVisibilityBanManager()->AddBan(type, _ban);
    _view = SceneObject::Instantiate(_popupTemplate, build).Get<View::APopupView>();
    _view->SetAppInfo(Sprite::Load(_appIcon), _appName);
    _view->OnGoToSettingsClicked.Add(this, &ViewHandler::OpenSettings);
    _view->OnExitClicked.Add(this, &ViewHandler::HidePopup);
}

void ViewHandler::HidePopup() {
    for (const AdType type : BannedAds) Services::AdVisibilityBanManager()->RemoveBan(type, _ban);
    // The member is emptied before the view is destroyed, so a later ShowPopup can open a new one.
    const auto view = std::exchange(_view, {});
    if (!view) return;
    view->OnGoToSettingsClicked.Remove(this, &ViewHandler::OpenSettings);
    view->OnExitClicked.Remove(this, &ViewHandler::HidePopup);
    view->Object().Destroy();
}

void ViewHandler::OpenSettings() {
    HidePopup();
    _openSettings();
}

}  // namespace Tessora::Modules::PersonalizedAdsReminder
