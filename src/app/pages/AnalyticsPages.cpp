/*
 * Lists the debug pages for analytics, crash reporting and remote config. Each entry starts from a
 * page type, and the chained calls add what that page needs: a module class it depends on, a tab
 * colour or a remote config key. The keys come from constants of the data classes, so a page and
 * its data share one spelling.
 */
#include "analytics/core/FirebaseCore.h"
#include "analytics/crashes/FirebaseCrashlytics.h"
#include "analytics/group/modules/WendrixData.h"
#include "app/DebugPageCatalogue.h"
#include "debug/pages/analytics/AnalyticsDebugPage.h"
#include "debug/pages/analytics/AnrWatchCatDebugPage.h"
#include "debug/pages/analytics/CustomEventLibDebugMenu.h"
#include "debug/pages/analytics/FirebaseCrashlyticsDebugPage.h"
#include "debug/pages/analytics/FirebaseInstallationsDebugPage.h"
#include "debug/pages/analytics/RemoteConfigDebugPage.h"
#include "debug/pages/analytics/WendrixDebugPage.h"

namespace App {

using namespace Tessora::CustomEvents;
using namespace Tessora::Modules::AnrWatchCat;
using namespace Tessora::Modules::Firebase;
using TessoraCore::DebugSystem::DebugPage;
namespace Group = Tessora::Modules::Wendrix;

DebugPageCatalogue AnalyticsPages() {
    // AnalyticsDebugPage is the one entry here without a dependency. The installations page names
    // FirebaseCore as its dependency, not the installations module, so a change to the core's
    // registration concerns this page too.
    return {
        DebugPage<RemoteConfig_::RemoteConfigDebugPage>().DependsOn<RemoteConfig_::RemoteConfig>().TabColor(
            ServiceTabColor),
        DebugPage<TessoraCore::Analytics::AnalyticsDebugPage>(),
        DebugPage<CustomEventLibDebugMenu>()
            .DependsOn<CustomEventLib>()
            .TabColor(ServiceTabColor)
            .RcView(CustomEventsRcData::RemoteConfigKey),
        DebugPage<Installations::FirebaseInstallationsDebugPage>().DependsOn<Core::FirebaseCore>(),
        DebugPage<Crashlytics::FirebaseCrashlyticsDebugPage>().DependsOn<Crashlytics::FirebaseCrashlytics>().TabColor(
            ServiceTabColor),
        DebugPage<AnrWatchCatDebugPage>().DependsOn<AnrWatchCatController>().RcView(AnrWatchCatData::RemoteConfigKey),
        DebugPage<Group::Debug::WendrixDebugPage>().DependsOn<Group::Wendrix>().RcView(
            Group::WendrixData::RemoteConfigKey),
    };
}

}  // namespace App
