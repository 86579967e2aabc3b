// What a tap on the switch for targeted ads leads to.
#pragma once

#include "base/Handler.h"
#include "framework/contracts/consent/IConsent.h"

namespace Tessora::Modules::Consent::Ui {

class ConsentUiUtility {
public:
    /// Gives consent at once when it is not given. Otherwise asks whether to keep it or to revoke it.
    static void PromptForConsentChange(TessoraCore::Consent::IConsent& consent, Handler<> onConsentKept);
};

}  // namespace Tessora::Modules::Consent::Ui
