#include "app/ModuleCatalogue.h"
#include "framework/modules/Module.h"
#include "privacy/consent/ConsentManager.h"
#include "privacy/tracking/Att.h"

namespace App {

using namespace Tessora::Modules;
using TessoraCore::Att::IAtt;
using TessoraCore::Attributes::PlatformConfigurations;
using TessoraCore::Consent::IConsent;
using TessoraCore::Initialization::Module;

ModuleCatalogue PrivacyModules() {
    return {
        Module<ATT::Att, IAtt>().OnlyOn(PlatformConfigurations::Ios).PostInitAfter<IConsent>().Shown(),
        Module<Consent::ConsentManager, IConsent>().Shown(),
    };
}

}  // namespace App
