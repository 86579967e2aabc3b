/*
 * Tries the European test first, then the opt-in test, so a user who passes both gets the UMP
 * provider; one who passes neither gets the provider that gives consent by itself on the first
 * launch.
 */
#include "privacy/consent/providers/ConsentProviderFactory.h"

#include "privacy/consent/ConsentUtilities.h"
#include "privacy/consent/providers/TargetedAdsConsentProviders.h"
#include "privacy/consent/providers/UmpConsentProvider.h"

namespace Tessora::Modules::Consent::Providers {

using TessoraCore::Consent::ConsentUtilities;

std::unique_ptr<IWithdrawableConsentProvider> ConsentProviderFactory::CreateConsentProvider() {
    if (ConsentUtilities::IsEuropeanUser()) return std::make_unique<UmpConsentProvider>();
    if (ConsentUtilities::IsOptInUser()) return std::make_unique<OptInWithRequestConsentProvider>();
    return std::make_unique<OptOutWithRequestConsentProvider>();
}

}  // namespace Tessora::Modules::Consent::Providers
