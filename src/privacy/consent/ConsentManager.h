// Holds the user's two privacy answers, and holds start-up back until both exist.
#pragma once

#include <memory>
#include <stop_token>
#include <string>

#include "base/Handle.h"
#include "engine/scene/SceneObject.h"
#include "framework/bus/IMediator.h"
#include "framework/bus/messages/AnalyticsMessages.h"
#include "framework/configuration/IConfigurationManager.h"
#include "framework/contracts/consent/IConsent.h"
#include "privacy/consent/providers/TermsConsentProvider.h"

namespace Tessora::Modules::Consent {

class ConsentManager final : public TessoraCore::Consent::IConsent, public Trackable {
public:
    ConsentManager(TessoraCore::Mediator::IMediator& mediator,
                   TessoraCore::Configuration::IConfigurationManager& configuration);

    /// Has no time limit: the consent panel is the way out.
    Task<> PostInit(std::stop_token exitToken);

    bool IsOptInUser() const override;
    bool AreTermsAccepted() const override { return _terms.IsConsentGiven(); }
    Providers::IConsentProvider& Terms() { return _terms; }
    Providers::IWithdrawableConsentProvider* Ads() const override { return _ads.get(); }
    bool CanProceedToGameplay() const { return _terms.IsConsentAnswered() && _ads->IsConsentAnswered(); }

    /// The loading screen covers the app until the form has been closed or has failed.
    void ShowConsentForm(Providers::FormDismissedCallback onFormDismissed = {},
                         Providers::FormFailureCallback onFailure = {}) override;

private:
    void OnConsentAccepted(const TessoraCore::Consent::ConsentAcceptedEvent& message);
    void AcceptTermsAndTargetedAds();
    void AcceptTermsOnly();

    void SubscribeForAnalytics();
    void SendConsentEvent(bool isConsentGiven);
    void SendConsentSettingsEvent(bool isConsentGiven);

    void ShowLoadingScreen();
    void HideLoadingScreen() const;

    TessoraCore::Mediator::IMediator& _mediator;
    const std::string _loadingScreenTemplate;
    Providers::TermsConsentProvider _terms;
    std::unique_ptr<Providers::IWithdrawableConsentProvider> _ads;
    Handle<SceneObject> _loadingScreen;
    bool _isSubscribedForAnalytics = false;
};

}  // namespace Tessora::Modules::Consent
