/*
 * Fills the texts of the two views and turns their buttons into messages. `OnCreate` connects the
 * clicks, and `OnStart` sets the localization keys with their fallback texts and parameters. A
 * click sends `ConsentAcceptedEvent`, on which `ConsentPanelView` closes the panel; the views
 * themselves store nothing.
 */
#include "privacy/consent/ui/ConsentViews.h"

#include "framework/bus/IMediator.h"
#include "framework/bus/messages/AnalyticsMessages.h"
#include "framework/configuration/CoreConfiguration.h"
#include "framework/configuration/IConfigurationManager.h"
#include "framework/modules/Services.h"

namespace Tessora::Modules::Consent::Ui {

using TessoraCore::Services;
using TessoraCore::Consent::ConsentAcceptedEvent;
using Trelvok::Localization::Core::LocalizationController;

namespace {

namespace OptIn {
constexpr const char* DisclaimerKey = "ts_gdpr_consent_opt_in_disclaimer";
constexpr const char* DisclaimerFallback =
    "By playing our game, you confirm you accept our privacy policy and terms and conditions.\n\n"
    "<link=\"{0}\"><u>Terms of Service</u></link>        <link=\"{1}\"><u>Privacy Policy</u></link>\n\n"
    "This app uses targeted advertising. Click 'Accept' to confirm you're happy for us to share your data with our "
    "partners, so you get personalised ads. You're also confirming you're over 16, and that you understand some of the "
    "ads might not be relevant.\n\n"
    "You can change your mind later within the settings of the app. And you can find out more about our partners and "
    "how we use your data in our Privacy Policy.";
}  // namespace OptIn

namespace OptOut {
constexpr const char* PromptKey = "ts_consent_opt_out_prompt";
// The app's name takes the place of {0}, on a line of its own after the break.
constexpr const char* PromptFallback = "Press 'Play' to start playing \n{0}";
constexpr const char* DisclaimerKey = "ts_consent_opt_out_disclaimer";
constexpr const char* DisclaimerFallback =
    "By pressing \"Play\", I confirm that I have read and accepted the\n"
    "<link=\"{0}\"><u>Terms & Conditions</u></link> and <link=\"{1}\"><u>Privacy Policy</u></link>";
}  // namespace OptOut

// The order matters to both disclaimers: the first link fills {0}, behind the terms, and the
// second fills {1}, behind the privacy policy.
LocalizedText::Parameters LegalLinks() {
    const auto& core = Services::Configurations()->Get<TessoraCore::CoreConfigurations::CoreConfiguration>();
    return {core.UserAgreementLink, core.PrivacyAndPolicyLink};
}

}  // namespace

// Both views share this, so "Play" in the opt-out view sends true just as "Accept" does in the
// opt-in view.
void ASingleButtonCountryView::AcceptButtonClicked() {
    Services::Mediator()->Send(ConsentAcceptedEvent(true));
}

// `OptOutCountryView` uses this as it is. `_acceptButton` must be set by the time it runs.
void ASingleButtonCountryView::OnCreate() {
    _acceptButton->OnClick.Add(this, &ASingleButtonCountryView::AcceptButtonClicked);
}

void OptInCountryView::NonRelevantAdsClicked() {
    // False refuses only the targeted ads: the terms still count as accepted, and the panel closes
    // as it does for true.
    Services::Mediator()->Send(ConsentAcceptedEvent(false));
}

void OptInCountryView::OnCreate() {
    // The override replaces the base method, so without this call the accept button would send
    // nothing.
    ASingleButtonCountryView::OnCreate();
    _nonRelevantAdsButton->OnClick.Add(this, &OptInCountryView::NonRelevantAdsClicked);
}

void OptInCountryView::OnStart() {
    _disclaimerText->SetLocalizationKey(OptIn::DisclaimerKey, OptIn::DisclaimerFallback, LegalLinks());
}

void OptOutCountryView::OnStart() {
    _promptText->SetLocalizationKey(OptOut::PromptKey, OptOut::PromptFallback, {LocalizationController::AppName()});
    _disclaimerText->SetLocalizationKey(OptOut::DisclaimerKey, OptOut::DisclaimerFallback, LegalLinks());
}

}  // namespace Tessora::Modules::Consent::Ui
