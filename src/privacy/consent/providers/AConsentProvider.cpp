/*
 * Keeps a yes or no in memory and in the data cache. Answer updates both, and the public methods
 * raise their event after it, so listeners already see the new state.
 */
#include "privacy/consent/providers/AConsentProvider.h"

#include "base/Log.h"
#include "core/storage/DataCache.h"

namespace Tessora::Modules::Consent::Providers {

bool AConsentProvider::IsDataInitialized() const {
    // An answer that is neither yes nor no is none: it is set aside, and told, at the first question.
    return DataCache::FindInt(DataPrefsKey(), {0, 1}).has_value();
}

bool AConsentProvider::Initialize(bool isTermsFirstLaunch) {
    _isConsentGiven = DataCache::GetInt(DataPrefsKey(), {0, 1}) == 1;
    _isConsentAnswered = !isTermsFirstLaunch || IsDataInitialized();
    return false;
}

void AConsentProvider::GiveConsent() {
    if (_isConsentGiven) return;
    Answer(true);
    _onConsentGiven.Raise();
}

void AConsentProvider::Answer(bool isGiven) {
    _isConsentGiven = isGiven;
    _isConsentAnswered = true;
    Save();
}

void AConsentProvider::AdoptMigratedAnswer(std::string_view providerName, bool isGiven) {
    // Goes past GiveConsent and WithdrawConsent, so moving an old answer raises no event.
    Answer(isGiven);
    Log::Info("{0} data migrated. Old value: {1}", providerName, ToText(isGiven));
}

void AConsentProvider::Save() const {
    DataCache::SaveInt(DataPrefsKey(), _isConsentGiven ? 1 : 0);
}

void AWithdrawableConsentProvider::WithdrawConsent() {
    // Has no early return as GiveConsent has: the flag is false before any answer too, and a first
    // refusal would go unrecorded.
    Answer(false);
    _onConsentWithdrawn.Raise();
}

}  // namespace Tessora::Modules::Consent::Providers
