// Consent in an app that does not ask for it: everything counts as accepted.
#pragma once

#include "framework/bus/IMediator.h"
#include "framework/bus/messages/AnalyticsMessages.h"
#include "framework/contracts/consent/IConsent.h"

namespace TessoraCore::Consent {

class PlaceholderConsent final : public IConsent {
public:
    explicit PlaceholderConsent(Mediator::IMediator& mediator) : _mediator(mediator) {}

    void PostInit() { _mediator.Send(ConsentAcceptedEvent(true)); }

    bool IsOptInUser() const override { return true; }
    bool AreTermsAccepted() const override { return true; }
    IWithdrawableConsentProvider* Ads() const override { return nullptr; }
    static IConsentProvider* Terms() { return nullptr; }
    void ShowConsentForm(FormDismissedCallback, FormFailureCallback) override {}

private:
    Mediator::IMediator& _mediator;
};

}  // namespace TessoraCore::Consent
