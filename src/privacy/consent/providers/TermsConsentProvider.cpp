/*
 * Starts the stored acceptance of the terms, and looks for an earlier answer only while it has no
 * data of its own.
 */
#include "privacy/consent/providers/TermsConsentProvider.h"

#include "base/TypeId.h"
#include "privacy/consent/providers/Migrators.h"

namespace Tessora::Modules::Consent::Providers {

bool TermsConsentProvider::Initialize(bool) {
    const bool isFirstLaunch = !IsDataInitialized();
    if (const auto wereAccepted = isFirstLaunch ? Migrators::V2TermsMigrator::MigrateData() : std::nullopt) {
        AdoptMigratedAnswer(TypeName<TermsConsentProvider>(), *wereAccepted);
        // A user with an earlier answer is not new to the terms.
        return false;
    }
    AConsentProvider::Initialize(isFirstLaunch);
    return isFirstLaunch;
}

}  // namespace Tessora::Modules::Consent::Providers
