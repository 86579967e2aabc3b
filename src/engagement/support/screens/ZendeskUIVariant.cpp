#include "engagement/support/screens/ZendeskUIVariant.h"

#include "engagement/support/form/ZendeskSupportUIVariant.h"
#include "engagement/support/help_center/ZendeskHelpCenterUI.h"
#include "framework/contracts/ads/IAdVisibilityBanManager.h"
#include "framework/modules/Services.h"

namespace Zendesk::UI {

using TessoraCore::Services;
using TessoraCore::Ads::Types::AdType;

void ZendeskUIVariant::OpenSupportForm() const {
    AddVisibilityBan();
    zendeskSupportUI->SubmitNewRequest("");
}

void ZendeskUIVariant::OpenHelpCenter() const {
    AddVisibilityBan();
    zendeskHelpCenterUI->OpenHelpCenter();
}

void ZendeskUIVariant::SendAppRatingMessage(const std::string& message) const {
    _zendeskSupportUiVariant->SendAppRatingRequest(message);
}

void ZendeskUIVariant::CloseButton() {
    ZendeskUI::CloseButton();
    RemoveVisibilityBan();
}

void ZendeskUIVariant::AddVisibilityBan() const {
    Services::AdVisibilityBanManager()->AddBan(AdType::Footer, _popupOnScreenBan);
    Services::AdVisibilityBanManager()->AddBan(AdType::Mrec, _popupOnScreenBan);
}

void ZendeskUIVariant::RemoveVisibilityBan() const {
    Services::AdVisibilityBanManager()->RemoveBan(AdType::Footer, _popupOnScreenBan);
    Services::AdVisibilityBanManager()->RemoveBan(AdType::Mrec, _popupOnScreenBan);
}

}  // namespace Zendesk::UI
