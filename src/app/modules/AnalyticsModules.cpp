/*
 * Lists the modules that record and report what happens in the app: crashes, breadcrumbs, filters,
 * analytics, attribution and custom events. Firebase analytics, Facebook and AppsFlyer each hang
 * on a configuration of their own and wait for the player's consent before their
 * post-initialization. The other rows here name neither a configuration nor a wait.
 */
#include "analytics/attribution/AppsFlyerManager.h"
#include "analytics/crashes/BreadcrumbsController.h"
#include "analytics/crashes/FirebaseCrashlytics.h"
#include "analytics/customevents/CustomEventLib.h"
#include "analytics/filtering/GroupAndSampleFilter.h"
#include "analytics/provider/FirebaseAnalytics.h"
#include "analytics/social/FacebookManager.h"
#include "analytics/variation/RemoteConfigVariation.h"
#include "analytics/watchdog/AnrWatchCatController.h"
#include "app/ModuleCatalogue.h"
#include "framework/contracts/attribution/AppsFlyerConfiguration.h"
#include "framework/contracts/facebook/FacebookConfiguration.h"
#include "framework/contracts/firebase/FirebaseConfiguration.h"
#include "framework/contracts/firebase/FirebaseResponses.h"
#include "framework/modules/Module.h"

namespace App {

using namespace TessoraCore::Analytics;
using Tessora::AnalyticsSystem::RemoteConfigVariation;
using Tessora::CustomEvents::CustomEventLib;
using Tessora::Modules::AnrWatchCat::AnrWatchCatController;
using Tessora::Modules::AppsFlyer::AppsFlyerManager;
using Tessora::Modules::Breadcrumbs::BreadcrumbsController;
using Tessora::Modules::Facebook::FacebookManager;
using Tessora::Modules::Firebase::Analytics::FirebaseAnalytics;
using Tessora::Modules::Firebase::Crashlytics::FirebaseCrashlytics;
using TessoraCore::AppsFlyer::AppsFlyerConfiguration;
using TessoraCore::Att::IAtt;
using TessoraCore::Attributes::ModuleLoadPhase;
using TessoraCore::Attributes::PlatformConfigurations;
using TessoraCore::Consent::IConsent;
using TessoraCore::CustomEventsLib::ICustomEventLib;
using TessoraCore::Facebook::FacebookConfiguration;
using TessoraCore::Facebook::IFacebookManager;
using TessoraCore::Firebase::FirebaseAnalyticsData;
using TessoraCore::Firebase::FirebaseConfiguration;
using TessoraCore::Firebase::FirebaseProviderReady;
using TessoraCore::Initialization::Module;

ModuleCatalogue AnalyticsModules() {
    // The waits differ: FirebaseAnalytics names IConsent alone, while FacebookManager and
    // AppsFlyerManager name IAtt too, so don't copy one row's list to another. They name
    // interfaces and not classes, so the same row fits whether the real module or a placeholder
    // offers them. AppsFlyerManager is also the one row here with a load phase of its own.
    // FirebaseAnalytics and AppsFlyerManager declare no interface, so other code can't ask for
    // them through one. CustomEventLib does, and its placeholder is tied to no configuration.
    return {
        Module<FirebaseCrashlytics>().Shown(),
        Module<BreadcrumbsController>().Shown(),
        Module<AnrWatchCatController>().OnlyOn(PlatformConfigurations::Android).Shown(),
        Module<SampleFiltering>(),
        Module<GroupFiltering>(),
        Module<GroupAndSampleFilter>(),
        Module<FirebaseAnalytics>()
            .EnabledBy<FirebaseConfiguration>()
            .PostInitAfter<IConsent>()
            .Answers<FirebaseAnalyticsData, FirebaseProviderReady>()
            .Shown(),
        Module<FacebookManager, IFacebookManager>()
            .EnabledBy<FacebookConfiguration>()
            .PostInitAfter<IConsent, IAtt>()
            .Shown(),
        Module<AppsFlyerManager>()
            .In(ModuleLoadPhase::AfterSceneLoad)
            .EnabledBy<AppsFlyerConfiguration>()
            .PostInitAfter<IConsent, IAtt>()
            .Shown(),
        Module<RemoteConfigVariation>().Shown(),
        Module<CustomEventLib, ICustomEventLib>().Shown(),
    };
}

}  // namespace App
