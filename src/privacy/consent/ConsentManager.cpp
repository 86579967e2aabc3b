/*
 * Joins the answer about the terms with the answer about targeted ads. The constructor loads both
 * and listens for the panel's message, which OnConsentAccepted turns into stored answers and
 * analytics. PostInit holds start-up until both questions are answered. Later changes to the ads
 * answer reach analytics through the subscription that SubscribeForAnalytics makes once.
 */
#include "privacy/consent/ConsentManager.h"

#include <utility>

#include "engine/scene/Scenes.h"
#include "engine/tasks/Wait.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "framework/configuration/CoreConfiguration.h"
#include "privacy/consent/ConsentUtilities.h"
#include "privacy/consent/providers/ConsentProviderFactory.h"

namespace Tessora::Modules::Consent {

using namespace TessoraCore;
using namespace TessoraCore::Consent;

namespace {

constexpr TimeSpan PollInterval = TimeSpan::FromMilliseconds(100);

Analytics::AnalyticsEvent AnswerEvent(std::string name, bool isConsentGiven) {
    return Analytics::AnalyticsEvent(std::move(name), {{"type", isConsentGiven ? "consent" : "no_consent"}});
}

}  // namespace

ConsentManager::ConsentManager(Mediator::IMediator& mediator, Configuration::IConfigurationManager& configuration)
    : _mediator(mediator),
      _loadingScreenTemplate(configuration.Get<CoreConfigurations::CoreConfiguration>().LoadingScreenTemplate),
      _ads(Providers::ConsentProviderFactory::CreateConsentProvider()) {
    // The terms go first, because their result tells the ads provider whether this is the user's
    // first launch.
    const bool isTermsFirstLaunch = _terms.Initialize(false);
    const bool isAdsFirstLaunch = _ads->Initialize(isTermsFirstLaunch);
    _mediator.InvokeOrListen(this, &ConsentManager::OnConsentAccepted);
    // On a first launch the subscription waits for OnConsentAccepted, so that the first answer is
    // not also sent as a change of settings.
    if (!isAdsFirstLaunch) SubscribeForAnalytics();
}

Task<> ConsentManager::PostInit(std::stop_token exitToken) {
    while (!CanProceedToGameplay()) co_await Delay(PollInterval, exitToken);
}

bool ConsentManager::IsOptInUser() const {
    // Asks for the European lists, not for OptInCountries: a device in GB gives true, one in BR
    // false.
    return ConsentUtilities::IsEuropeanUser();
}

void ConsentManager::ShowConsentForm(FormDismissedCallback onFormDismissed, FormFailureCallback onFailure) {
    ShowLoadingScreen();
    _ads->ShowConsentForm(
        [this, onFormDismissed = std::move(onFormDismissed)] {
            // The loading screen goes before the caller's callback runs, so whatever the callback
            // opens is not covered by it. The failure path keeps the same order.
            HideLoadingScreen();
            if (onFormDismissed) onFormDismissed();
        },
        [this, onFailure = std::move(onFailure)](const std::string& reason) {
            HideLoadingScreen();
            if (onFailure) onFailure(reason);
        });
}

void ConsentManager::OnConsentAccepted(const ConsentAcceptedEvent& message) {
    // Must come before the answers are given: giving consent to the terms stores them, and this
    // test would then never find a first answer.
    if (!_terms.IsDataInitialized()) SendConsentEvent(message.AcceptTargetedAds);
    if (message.AcceptTargetedAds) {
        AcceptTermsAndTargetedAds();
    } else {
        AcceptTermsOnly();
    }
    SubscribeForAnalytics();
}

void ConsentManager::AcceptTermsAndTargetedAds() {
    _ads->GiveConsent();
    _terms.GiveConsent();
}

void ConsentManager::AcceptTermsOnly() {
    _terms.GiveConsent();
    // A refusal is recorded even though nothing was given before. For a provider that stores its
    // own answer this settles the question, which CanProceedToGameplay waits for.
    _ads->WithdrawConsent();
}

void ConsentManager::SubscribeForAnalytics() {
    // The exchange runs only for European users. Their first call sets the flag and goes on, and a
    // second one stops here, so no event is sent twice.
    if (!IsOptInUser() || std::exchange(_isSubscribedForAnalytics, true)) return;
    _ads->OnConsentGiven().Add(this, [this] { SendConsentSettingsEvent(true); });
    _ads->OnConsentWithdrawn().Add(this, [this] { SendConsentSettingsEvent(false); });
}

void ConsentManager::SendConsentEvent(bool isConsentGiven) {
    _mediator.Send(AnswerEvent("tk_targeted_ads", isConsentGiven));
}

void ConsentManager::SendConsentSettingsEvent(bool isConsentGiven) {
    _mediator.Send(AnswerEvent("tk_targeted_ads_settings", isConsentGiven));
}

void ConsentManager::ShowLoadingScreen() {
    if (_loadingScreen) {
        _loadingScreen->SetActive(true);
    } else if (const ObjectTemplate build = Scenes::FindTemplate(_loadingScreenTemplate)) {
        _loadingScreen = SceneObject::Instantiate(_loadingScreenTemplate, build);
    }
}

void ConsentManager::HideLoadingScreen() const {
    if (_loadingScreen) _loadingScreen->SetActive(false);
}

}  // namespace Tessora::Modules::Consent
