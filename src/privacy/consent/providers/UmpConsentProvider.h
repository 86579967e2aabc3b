// The consent to targeted ads in Europe, where the consent platform asks for it and keeps it.
#pragma once

#include <string_view>

#include "base/Handle.h"
#include "base/time/TimeSpan.h"
#include "framework/contracts/consent/IConsentProvider.h"
#include "framework/contracts/deleteaccount/LocalDataWiped.h"

namespace Tessora::Modules::Consent::Providers {

/// The end of the platform's flow, a failure or a time-out too, settles the question and raises `OnConsentGiven`, once
/// for each flow. What the user chose is then told by `IsConsentGiven`. The information request, the consent form's
/// answer and the privacy options' appearance are waited for within `Timeout`; an answer after it is still taken, and
/// once the flow has ended it tells only a change. A change made in the privacy options raises `OnConsentGiven` or
/// `OnConsentWithdrawn` as soon as the form has been closed, and settles the question too. Once the app's data have
/// been wiped, nothing that the platform answers is taken: it writes nothing and tells nothing.
class UmpConsentProvider final : public TessoraCore::Consent::IWithdrawableConsentProvider, public Trackable {
public:
    static constexpr TimeSpan Timeout = TimeSpan::FromMilliseconds(7000);
    /// Present once the flow has been started. From then on it runs at every launch.
    static constexpr std::string_view DataKey = "google_consent_data";

    Event<>& OnConsentGiven() override { return _onConsentGiven; }
    Event<>& OnConsentWithdrawn() override { return _onConsentWithdrawn; }

    TessoraCore::Consent::ConsentType ConsentType() const override { return TessoraCore::Consent::ConsentType::Ump; }
    TessoraCore::Consent::ConsentStatus GetConsentStatus() const override;
    bool IsConsentGiven() const override;
    bool IsDataInitialized() const override;
    bool IsConsentAnswered() const override { return _isConsentAnswered; }

    /// A new user's flow waits for `GiveConsent`, so that nothing is asked of the platform before the terms are agreed.
    bool Initialize(bool isTermsFirstLaunch) override;
    void GiveConsent() override;
    void WithdrawConsent() override { _isConsentAnswered = true; }

    /// A form that is late to appear brings an error notice, but its request stays open. Once it is up, the user may
    /// take any time over it.
    void ShowConsentForm(TessoraCore::Consent::FormDismissedCallback onFormDismissed,
                         TessoraCore::Consent::FormFailureCallback onFailure) override;

private:
    void RequestAndShowForm();
    void ShowFormIfRequired();
    void SaveAndMarkConsentGiven();
    void EndFlow();
    /// The readers follow `IsConsentGiven` only when told, so a change of it must not go unsaid, whoever made it.
    void TellOfChange();
    void OnConsentRequestTimeout();
    void OnConsentFormTimeout();
    /// Every answer and time-out reaches the provider through a handler that it owns.
    void OnLocalDataWiped(const TessoraCore::DeleteAccount::LocalDataWiped&);

    Event<> _onConsentGiven;
    Event<> _onConsentWithdrawn;
    bool _isConsentAnswered = false;
    /// From the start of a flow to its end, which the readers hear once.
    bool _isFlowOpen = false;
    /// What the readers last heard `IsConsentGiven` to be.
    bool _isToldGiven = false;
};

}  // namespace Tessora::Modules::Consent::Providers
