// The player's two privacy answers: the terms, and targeted ads.
#pragma once

#include "framework/contracts/consent/IConsentProvider.h"

namespace TessoraCore::Consent {

/// The module's post-init step lasts until both have been answered.
class IConsent {
public:
    virtual ~IConsent() = default;

    /// Whether the device is in the region where targeted ads need an opt-in through the consent platform.
    virtual bool IsOptInUser() const = 0;
    virtual bool AreTermsAccepted() const = 0;

    /// The targeted-ads consent; null only for the placeholder.
    virtual IWithdrawableConsentProvider* Ads() const = 0;

    /// Opens the consent platform's privacy options.
    virtual void ShowConsentForm(FormDismissedCallback onFormDismissed = {}, FormFailureCallback onFailure = {}) = 0;
};

}  // namespace TessoraCore::Consent
