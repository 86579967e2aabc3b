// Consent with the terms accepted, and a targeted-ads answer that starts as given.
#pragma once

#include "base/Event.h"
#include "framework/contracts/consent/IConsent.h"

/// Its own provider, whose answers a test sets by hand.
class FakeAdsConsent final : public TessoraCore::Consent::IConsent,
                             public TessoraCore::Consent::IWithdrawableConsentProvider {
public:
    using Dismissed = TessoraCore::Consent::FormDismissedCallback;
    using Failed = TessoraCore::Consent::FormFailureCallback;

    bool IsOptInUser() const override { return false; }
    bool AreTermsAccepted() const override { return true; }
    IWithdrawableConsentProvider* Ads() const override { return _provider; }
    // Shows nothing and calls neither callback, so code that waits for the form's end gets no
    // answer.
    void ShowConsentForm(Dismissed, Failed) override {}

    Event<>& OnConsentGiven() override { return _onGiven; }
    Event<>& OnConsentWithdrawn() override { return _onWithdrawn; }
    bool IsConsentGiven() const override { return _isGiven; }
    bool IsDataInitialized() const override { return true; }
    bool IsConsentAnswered() const override { return true; }
    // Does nothing; the data already counts as initialized.
    bool Initialize(bool) override { return false; }
    TessoraCore::Consent::ConsentType ConsentType() const override { return {}; }
    TessoraCore::Consent::ConsentStatus GetConsentStatus() const override { return Status; }

    // The answer changes before the event is raised, so a listener that asks `IsConsentGiven` gets
    // the new one. The event is raised even when the answer was the same.
    void GiveConsent() override {
        _isGiven = true;
        _onGiven.Raise();
    }
    void WithdrawConsent() override {
        _isGiven = false;
        _onWithdrawn.Raise();
    }

    // Independent of the answer: giving or withdrawing consent leaves it as the test set it.
    TessoraCore::Consent::ConsentStatus Status{};

private:
    // `Ads` is const, where `this` points to a const object; this member supplies the changeable
    // pointer that it must return.
    IWithdrawableConsentProvider* _provider = this;
    bool _isGiven = true;
    Event<> _onGiven;
    Event<> _onWithdrawn;
};
