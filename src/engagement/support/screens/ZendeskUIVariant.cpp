/*
 * Opens the support form, the help center or a notice that support is unreachable, and puts a ban
 * on the footer and the medium rectangle before it does so. CloseButton lifts that ban again.
 * Adding and lifting both pass the same member, _popupOnScreenBan, so the two calls speak of one
 * ban. The rating message goes straight to the support variant and leaves the ban alone.
 */
#include "engagement/support/screens/ZendeskUIVariant.h"

#include <utility>

#include "engagement/support/form/ZendeskSupportUIVariant.h"
#include "engagement/support/helpcenter/ZendeskHelpCenterUI.h"
#include "engagement/support/screens/SupportParts.h"
#include "engagement/support/screens/ZendeskErrorUI.h"
#include "framework/contracts/ads/VisibilityBanExtensions.h"
#include "framework/modules/Services.h"

namespace Zendesk::UI {

using Tessora::Utilities::BackButton::BackButtonController;
using TessoraCore::Services;

void ZendeskUIVariant::OpenSupportForm() const {
    AddVisibilityBan();
    zendeskSupportUI->SubmitNewRequest("");
}

void ZendeskUIVariant::OpenHelpCenter() const {
    AddVisibilityBan();
    zendeskHelpCenterUI->OpenHelpCenter();
}

void ZendeskUIVariant::SendAppRatingMessage(const std::string& message, Handler<bool> onFiled) const {
    _zendeskSupportUiVariant->SendAppRatingRequest(message, std::move(onFiled));
}

void ZendeskUIVariant::ShowUnreachable(Handler<> onRetry) {
    AddVisibilityBan();
    zendeskErrorUI->Show(Localized("ts_support_unreachable"), std::move(onRetry));
    BackButtonController::Instance().Register(*this);
}

void ZendeskUIVariant::CloseButton() {
    // The base class closes first, so the ads stay banned while that call runs.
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
