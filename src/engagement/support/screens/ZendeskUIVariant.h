// The support screens as the module opens them, with the footer and the medium rectangle banned meanwhile.
#pragma once

#include <string>

#include "engagement/support/screens/ZendeskUI.h"
#include "framework/contracts/ads/AdVisibilityBan.h"

namespace Zendesk::UI {

class ZendeskSupportUIVariant;

class ZendeskUIVariant final : public ZendeskUI {
public:
    void OpenSupportForm() const;
    void OpenHelpCenter() const;
    /// Shows nothing.
    void SendAppRatingMessage(const std::string& message, Handler<bool> onFiled) const;
    /// In place of support that did not start.
    void ShowUnreachable(Handler<> onRetry);
    void CloseButton() override;

    void AddVisibilityBan() const;
    void RemoveVisibilityBan() const;

    Handle<ZendeskSupportUIVariant> _zendeskSupportUiVariant;

private:
    TessoraCore::Ads::Visibility::AdVisibilityBan _popupOnScreenBan{"Zendesk On Screen"};
};

}  // namespace Zendesk::UI
