/*
 * Turns a tap on the switch into a call on the ads provider, with a question first only when
 * consent would be lost.
 */
#include "privacy/consent/ui/ConsentUiUtility.h"

#include <utility>

#include "core/localization/LocalizationController.h"
#include "core/native/NativePopups.h"

namespace Tessora::Modules::Consent::Ui {

using TessoraCore::Popups::NativePopups;
using Trelvok::Localization::Core::LocalizationController;

void ConsentUiUtility::PromptForConsentChange(TessoraCore::Consent::IConsent& consent, Handler<> onConsentKept) {
    auto* ads = consent.Ads();
    // Without a provider the tap does nothing, and `onConsentKept` is not called.
    if (!ads) return;
    if (!ads->IsConsentGiven()) {
        ads->GiveConsent();
        return;
    }
    // The revoke answer holds a plain pointer to the provider, which therefore has to outlive the
    // popup.
    NativePopups::Question(LocalizationController::Get("ts_gdpr_consent_settings_popup_title"),
                           LocalizationController::Get("ts_gdpr_consent_settings_popup_message"),
                           LocalizationController::Get("ts_gdpr_consent_settings_popup_keep"), std::move(onConsentKept),
                           LocalizationController::Get("ts_gdpr_consent_settings_popup_revoke"),
                           [ads] { ads->WithdrawConsent(); });
}

}  // namespace Tessora::Modules::Consent::Ui
