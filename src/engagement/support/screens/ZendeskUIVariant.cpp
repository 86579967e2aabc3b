#include "engagement/support/screens/ZendeskUIVariant.h"

#include "engagement/support/form/ZendeskSupportUIVariant.h"
#include "engagement/support/helpcenter/ZendeskHelpCenterUI.h"
#include "framework/contracts/ads/VisibilityBanExtensions.h"
#include "framework/modules/Services.h"

namespace Zendesk::UI {

using TessoraCore::Services;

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
    BanFooterAndMrec(*Services::AdVisibilityBanManager(), _popupOnScreenBan);
}

void ZendeskUIVariant::RemoveVisibilityBan() const {
    UnbanFooterAndMrec(*Services::AdVisibilityBanManager(), _popupOnScreenBan);
}

}  // namespace Zendesk::UI
