// Opens and closes the reminder's popup, and keeps the ads away while it is open.
#pragma once

#include <string>

#include "base/Handle.h"
#include "base/Handler.h"
#include "framework/contracts/ads/AdVisibilityBan.h"
#include "privacy/reminder/view/APopupView.h"

namespace Tessora::Modules::PersonalizedAdsReminder {

class ViewHandler : public Trackable {
public:
    /// The template is named by its path and carries an `APopupView`; the icon is a sprite's name.
    ViewHandler(std::string popupTemplate, std::string appIcon, std::string appName, Handler<> openSettings);

    /// Does nothing while the popup is open.
    void ShowPopup();
    void HidePopup();
    void OpenSettings();

private:
    std::string _popupTemplate;
    Handle<View::APopupView> _view;
    std::string _appIcon;
    std::string _appName;
    Handler<> _openSettings;
    TessoraCore::Ads::Visibility::AdVisibilityBan _ban{"Show Personalized Ads Reminder"};
};

}  // namespace Tessora::Modules::PersonalizedAdsReminder
