/*
 * Lists the modules of advertising, from statistics and revenue to mediation, the ads themselves
 * and the height of the banner. Each row states what a module offers, what enables it and what its
 * post-initialization waits for. The waits form a chain that starts with consent and tracking
 * permission and ends with the banner height.
 */
#include "ads/Ads.h"
#include "ads/height/BannerHeightProvider.h"
#include "ads/mediation/MediationManager.h"
#include "ads/reporting/AdsAnalytics.h"
#include "ads/reporting/AdsCrashlyticsKeysHandler.h"
#include "ads/revenue/PaidEventsAggregatorController.h"
#include "ads/statistics/AdsStats.h"
#include "ads/statistics/ios/AdsStatsMigrator.h"
#include "ads/visibility/AdVisibilityBanManager.h"
#include "app/ModuleCatalogue.h"
#include "framework/contracts/tracking/IAtt.h"
#include "framework/modules/Module.h"

namespace App {

using namespace Tessora::Modules::Advertisement;
using namespace Tessora::Modules::Advertisement::Events::PaidEvents;
using namespace TessoraCore::Ads::Visibility;
using Helpers::BannerHeight::BannerHeightProvider;
using Mediation::MediationManager;
using TessoraCore::Ads::IAds;
using TessoraCore::Ads::Configurations::AdsConfiguration;
using TessoraCore::Ads::HeightProvider::IBannerHeightProvider;
using TessoraCore::Att::IAtt;
using TessoraCore::Attributes::PlatformConfigurations;
using TessoraCore::Consent::IConsent;
using TessoraCore::Firebase::RemoteConfig::IRemoteConfig;
using TessoraCore::Initialization::Module;

ModuleCatalogue AdsModules() {
    // To trace the chain: IConsent and IAtt come before MediationManager, that and IRemoteConfig
    // before Ads, and IAds before BannerHeightProvider. MediationManager offers no interface, so
    // Ads waits for it by its class. Ads and BannerHeightProvider depend on AdsConfiguration, and
    // PlaceholderModules has a row for the interface of each.
    return {
        Module<AdVisibilityBanManager, IAdVisibilityBanManager>(),
        Module<AdsStats>(),
        Module<Migration::AdsStatsMigrator>().OnlyOn(PlatformConfigurations::Ios).Shown(),
        // After the statistics, so that a lifetime value includes the impression that prompts its report.
        Module<PaidEventsAggregatorController, IPaidEventsAggregatorController>().Shown(),
        Module<MediationManager>().PostInitAfter<IConsent, IAtt>(),
        Module<AdsAnalytics>(),
        Module<Events::AdsCrashlyticsKeysHandler>().Shown(),
        Module<Ads, IAds>()
            .EnabledBy<AdsConfiguration>()
            .PostInitAfter<IRemoteConfig, IAtt, IConsent, MediationManager>()
            .Shown(),
        Module<BannerHeightProvider, IBannerHeightProvider>()
            .EnabledBy<AdsConfiguration>()
            .PostInitAfter<IAds>()
            .Shown(),
    };
}

}  // namespace App
