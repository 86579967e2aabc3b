/*
 * Shows the consent state and changes it by two routes: the terms buttons send an event over the
 * bus, and the targeted-ads buttons act on the current provider. That provider is looked up again
 * at each use and may be null.
 */
#include "debug/pages/privacy/ConsentDebugMenu.h"

#include <string_view>

#include "base/text/Format.h"
#include "core/native/Native.h"
#include "framework/bus/messages/AnalyticsMessages.h"
#include "privacy/consent/providers/TargetedAdsConsentProviders.h"
#include "privacy/consent/providers/UmpConsentProvider.h"

namespace Tessora::Modules::Consent {
namespace {

using namespace Providers;
using TessoraCore::Consent::ConsentAcceptedEvent;

// A dynamic_cast of null gives null, so a missing provider gets an empty name, as an unknown type
// does.
std::string_view NameOf(const IWithdrawableConsentProvider* provider) {
    if (const auto* ours = dynamic_cast<const ATargetedAdsConsentProvider*>(provider)) return ours->Name();
    return dynamic_cast<const UmpConsentProvider*>(provider) ? TypeName<UmpConsentProvider>() : "";
}

}  // namespace

void ConsentDebugMenu::BuildPage() {
    AddText("Terms Accepted", [this] { return ToText(_consent.AreTermsAccepted()); });
    AddButton("Accept Terms And Targeted Ads", [this] { _mediator.Send(ConsentAcceptedEvent(true)); });
    AddButton("Accept Terms", [this] { _mediator.Send(ConsentAcceptedEvent(false)); });
    AddTargetedAds();
    AddText("Country Code", &TessoraCore::Utilities::Native::CountryCode);
    AddText("Is in OptIn country", [this] { return ToText(_consent.IsOptInUser()); });
    AddText("Current provider", [this] { return std::string(NameOf(_consent.Ads())); });
}

void ConsentDebugMenu::AddTargetedAds() {
    // Turns a member function into a button action that calls it on the provider found at the
    // press; with none, the press does nothing. The auto parameter accepts members of either
    // interface.
    const auto onProvider = [this](auto method) {
        return [this, method] {
            if (auto* provider = _consent.Ads()) (provider->*method)();
        };
    };
    AddText("Targeted Ads Enabled", [this] { return ToText(_consent.Ads() && _consent.Ads()->IsConsentGiven()); });
    AddButton("Enable Targeted Ads", onProvider(&IConsentProvider::GiveConsent));
    // Chosen once, as the page is built: opt-in users get the form, others a direct way to
    // withdraw.
    if (_consent.IsOptInUser()) {
        AddButton("Show Consent Form", [this] { _consent.ShowConsentForm(); });
    } else {
        AddButton("Disable Targeted Ads", onProvider(&IWithdrawableConsentProvider::WithdrawConsent));
    }
}

}  // namespace Tessora::Modules::Consent
