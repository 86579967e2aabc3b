// When the analytics and crash-report services may collect from the start.
#pragma once

#include "framework/contracts/consent/IConsent.h"
#include "privacy/consent/ConsentUtilities.h"

namespace TessoraCore::Analytics {

inline bool MayCollect(const Consent::IConsent& consent) {
    return consent.AreTermsAccepted() || Consent::ConsentUtilities::IsAmericanUser();
}

}  // namespace TessoraCore::Analytics
