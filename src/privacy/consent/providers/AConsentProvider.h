// The bases of the providers that keep their answer in the app's own store.
#pragma once

#include <string_view>

#include "framework/contracts/consent/IConsentProvider.h"

namespace Tessora::Modules::Consent::Providers {

using TessoraCore::Consent::ConsentStatus;
using TessoraCore::Consent::FormDismissedCallback;
using TessoraCore::Consent::FormFailureCallback;
using TessoraCore::Consent::IConsentProvider;
using TessoraCore::Consent::IWithdrawableConsentProvider;

class AConsentProvider : public virtual IConsentProvider {
public:
    Event<>& OnConsentGiven() final { return _onConsentGiven; }
    bool IsConsentGiven() const final { return _isConsentGiven; }
    bool IsDataInitialized() const final;
    bool IsConsentAnswered() const final { return _isConsentAnswered; }

    /// Someone who answered the terms in an earlier launch is not asked again, whatever is stored.
    bool Initialize(bool isTermsFirstLaunch) override;
    /// Does nothing when it is given already.
    void GiveConsent() override;
    /// These providers have no form: neither callback is called.
    void ShowConsentForm(FormDismissedCallback, FormFailureCallback) final {}

protected:
    virtual std::string_view DataPrefsKey() const = 0;

    /// Settles the question and stores the answer.
    void Answer(bool isGiven);
    /// The same for an answer that an earlier version left behind.
    void AdoptMigratedAnswer(std::string_view providerName, bool isGiven);

private:
    void Save() const;

    Event<> _onConsentGiven;
    bool _isConsentGiven = false;
    bool _isConsentAnswered = false;
};

class AWithdrawableConsentProvider : public AConsentProvider, public IWithdrawableConsentProvider {
public:
    Event<>& OnConsentWithdrawn() final { return _onConsentWithdrawn; }
    TessoraCore::Consent::ConsentType ConsentType() const final {
        return TessoraCore::Consent::ConsentType::TargetedAds;
    }

    /// Stores and raises also when it is withdrawn already.
    void WithdrawConsent() override;

private:
    Event<> _onConsentWithdrawn;
};

}  // namespace Tessora::Modules::Consent::Providers
