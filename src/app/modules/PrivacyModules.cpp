/*
 * Describes four privacy modules as catalogue entries, each pairing a concrete class with the
 * interface named beside it. The tracking and reminder entries are limited to the Ios
 * configuration, while consent and account deletion carry no such limit.
 */
#include "app/ModuleCatalogue.h"
#include "framework/modules/Module.h"
#include "privacy/consent/ConsentManager.h"
#include "privacy/deletion/DeleteAccountManager.h"
#include "privacy/reminder/PersonalizedAdsReminder.h"
#include "privacy/tracking/Att.h"

namespace App {

using namespace Tessora::Modules;
using TessoraCore::Att::IAtt;
using TessoraCore::Attributes::PlatformConfigurations;
using TessoraCore::Consent::IConsent;
using TessoraCore::DeleteAccount::IDeleteAccount;
using TessoraCore::Initialization::Module;
using TessoraCore::PersonalizedAdsReminder::Module::IPersonalizedAdsReminder;

ModuleCatalogue PrivacyModules() {
    // Att is listed before ConsentManager, yet its post-init is declared to come after IConsent:
    // the dependency is stated by PostInitAfter, not by position.
    return {
        Module<ATT::Att, IAtt>().OnlyOn(PlatformConfigurations::Ios).PostInitAfter<IConsent>().Shown(),
        Module<Consent::ConsentManager, IConsent>().Shown(),
        Module<DeleteAccount::DeleteAccountManager, IDeleteAccount>().Shown(),
        Module<PersonalizedAdsReminder::PersonalizedAdsReminder, IPersonalizedAdsReminder>()
            .OnlyOn(PlatformConfigurations::Ios)
            .Shown(),
    };
}

}  // namespace App
