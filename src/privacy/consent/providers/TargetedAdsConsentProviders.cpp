/*
 * Starts the stored consent to targeted ads, either with a migrated answer or with the base start
 * followed by the subclass's hook.
 */
#include "privacy/consent/providers/TargetedAdsConsentProviders.h"

#include "privacy/consent/bridge/ConsentBridge.h"
#include "privacy/consent/providers/Migrators.h"

namespace Tessora::Modules::Consent::Providers {

bool ATargetedAdsConsentProvider::Initialize(bool isTermsFirstLaunch) {
    const bool isFirstLaunch = !IsDataInitialized();
    // An earlier refusal takes this branch too: the test is on the optional, not on the bool
    // inside it.
    if (const auto wereTargeted = isFirstLaunch ? Migrators::V2TargetedAdsMigrator::MigrateData() : std::nullopt) {
        AdoptMigratedAnswer(Name(), *wereTargeted);
    } else {
        AConsentProvider::Initialize(isTermsFirstLaunch);
        OnAfterInitialization(isFirstLaunch);
    }
    return isFirstLaunch;
}

void ATargetedAdsWithRequestConsentProvider::OnAfterInitialization(bool) {
    UmpConsent::Bridge::ConsentBridge::Instance().LoadAndShowConsentFormIfRequired(nullptr, nullptr);
}

void OptOutWithRequestConsentProvider::OnAfterInitialization(bool isFirstLaunch) {
    ATargetedAdsWithRequestConsentProvider::OnAfterInitialization(isFirstLaunch);
    // Later launches must not repeat this, or they would undo a withdrawal.
    if (isFirstLaunch) GiveConsent();
}

}  // namespace Tessora::Modules::Consent::Providers
