/*
 * Wires up the legal page once, when it is initialized. The buttons hand over to the consent
 * service, the account deletion service or the browser, while the consent rows are shown by the
 * kind of ads consent in force. The toggle only follows that consent, through its two events.
 */
#include "screens/menus/legal/LegalUi.h"

#include "core/native/Native.h"
#include "core/utilities/ui/UiHelper.h"
#include "framework/configuration/CoreConfiguration.h"
#include "framework/configuration/IConfigurationManager.h"
#include "framework/contracts/consent/IConsent.h"
#include "framework/contracts/deleteaccount/IDeleteAccount.h"
#include "framework/modules/Services.h"
#include "privacy/consent/ui/ConsentUiUtility.h"

namespace EuchreGame::UI {

using Tessora::Modules::Consent::Ui::ConsentUiUtility;
using TessoraCore::Services;
using TessoraCore::Consent::ConsentType;
using TessoraCore::CoreConfigurations::CoreConfiguration;
using TessoraCore::Utilities::Native;

void LegalUi::OnInitialize() {
    FollowAdsConsent();
    consentFormShowButton->OnClick.Add([] { Services::Consent()->ShowConsentForm(); });
    m_HiddenButton->OnClick.Add([] { ConsentUiUtility::PromptForConsentChange(*Services::Consent(), {}); });
    deleteAccountButton->OnClick.Add([] { Services::DeleteAccount()->ShowPopup(); });

    const auto& core = Services::Configurations()->Get<CoreConfiguration>();
    // The handlers keep their own copies of the links, so a tap does not go back to the
    // configuration.
    terms->OnClick.Add([link = core.UserAgreementLink] { Native::OpenUrl(link); });
    privacy->OnClick.Add([link = core.PrivacyAndPolicyLink] { Native::OpenUrl(link); });
}

void LegalUi::FollowAdsConsent() {
    auto* ads = Services::Consent()->Ads();
    // Without ads consent the kind is None, which hides both rows.
    const ConsentType kind = ads ? ads->ConsentType() : ConsentType::None;
    consentButtonVisual->SetActive(kind == ConsentType::Ump);
    targetedAdsVisual->SetActive(kind == ConsentType::TargetedAds);
    UiHelper::Disable(*m_Toggle->Toggle);
    // The toggle is already disabled here, so leaving early just skips the state and the events.
    if (!ads) return;

    m_Toggle->SetDefaultValue(ads->IsConsentGiven(), true);
    ads->OnConsentWithdrawn().Add(this, [this] { m_Toggle->SetDefaultValue(false, true); });
    ads->OnConsentGiven().Add(this, [this] { m_Toggle->SetDefaultValue(true, true); });
}

}  // namespace EuchreGame::UI
