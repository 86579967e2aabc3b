/*
 * Hides the panel if the terms are already accepted; otherwise shows one of its two views and
 * waits for `ConsentAcceptedEvent`.
 */
#include "privacy/consent/ui/ConsentPanelView.h"

#include "framework/bus/IMediator.h"
#include "framework/contracts/consent/IConsent.h"
#include "framework/modules/Services.h"
#include "privacy/consent/ConsentUtilities.h"

namespace Tessora::Modules::Consent::Ui {

using namespace TessoraCore::Consent;
using TessoraCore::Services;

void ConsentPanelView::OnStart() {
    if (Services::Consent()->AreTermsAccepted()) {
        Object().SetActive(false);
        return;
    }
    Services::Mediator()->InvokeOrListen(this, &ConsentPanelView::OnConsentAccepted);

    const bool isOptIn = ConsentUtilities::IsOptInUser();
    // Both views were built switched off, and the opposite flags leave exactly one of them on.
    _optInCountryConsentView->Object().SetActive(isOptIn);
    _optOutCountryConsentView->Object().SetActive(!isOptIn);
}

void ConsentPanelView::OnConsentAccepted(const ConsentAcceptedEvent&) {
    // Either answer closes the panel, so the message's content is not looked at.
    Services::Mediator()->Unlisten(this, &ConsentPanelView::OnConsentAccepted);
    Object().SetActive(false);
}

}  // namespace Tessora::Modules::Consent::Ui
