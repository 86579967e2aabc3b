// What the player's privacy answers let the services do.
#pragma once

#include "framework/contracts/consent/IConsent.h"
#include "framework/contracts/tracking/IAtt.h"
#include "privacy/consent/ConsentUtilities.h"

namespace TessoraCore::Analytics {

/// Whether the analytics and crash-report services may collect from the start.
inline bool MayCollect(const Consent::IConsent& consent) {
    return consent.AreTermsAccepted() || Consent::ConsentUtilities::IsAmericanUser();
}

/// Whether a service may track the player for advertising: both the targeted-ads answer and the operating system's
/// tracking authorization allow it. A platform that asks no such question leaves it to the answer.
inline bool MayTrack(const Consent::IConsent& consent, const Att::IAtt& att) {
    const Att::AttStatus tracking = att.CurrentAttStatus();
    const bool isAuthorized = tracking == Att::AttStatus::Accepted || tracking == Att::AttStatus::Disabled;
    return isAuthorized && consent.Ads() && consent.Ads()->IsConsentGiven();
}

}  // namespace TessoraCore::Analytics
