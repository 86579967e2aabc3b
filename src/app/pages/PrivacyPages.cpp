/*
 * Lists the debug pages for consent, tracking permission and the personalized ads reminder.
 */
#include "app/DebugPageCatalogue.h"
#include "debug/pages/privacy/AttDebugMenu.h"
#include "debug/pages/privacy/ConsentDebugMenu.h"
#include "debug/pages/privacy/PersonalizedAdsDebugPage.h"
#include "debug/pages/privacy/UmpConsentDebugPage.h"
#include "privacy/consent/ConsentManager.h"

namespace App {

using namespace Tessora::Modules;
using TessoraCore::DebugSystem::DebugPage;
namespace Reminder = PersonalizedAdsReminder;

DebugPageCatalogue PrivacyPages() {
    // DependsOn names the concrete module classes, not their interfaces. Att and the reminder are
    // limited to Ios in PrivacyModules, so their two pages depend on modules with that limit.
    // ConsentDebugMenu names no dependency.
    return {
        DebugPage<Consent::ConsentDebugMenu>(),
        DebugPage<Consent::UmpConsent::UmpConsentDebugPage>().DependsOn<Consent::ConsentManager>(),
        DebugPage<ATT::AttDebugMenu>().DependsOn<ATT::Att>(),
        DebugPage<Reminder::DebugPage::PersonalizedAdsDebugPage>()
            .DependsOn<Reminder::PersonalizedAdsReminder>()
            .RcView(Reminder::Data::PersonalizedAdsData::Key),
    };
}

}  // namespace App
