/*
 * Mirrors two switches between the preferences, the remote record and the crash reporter. The
 * constructor reports what an earlier launch stored, and a remote record that was found then
 * replaces both the stored and the reported values.
 */
#include "analytics/crashes/BreadcrumbsController.h"

#include <array>

#include "analytics/crashes/FirebaseCrashlytics.h"
#include "base/text/Format.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/contracts/remoteconfig/RemoteConfigExtensions.h"

namespace Tessora::Modules::Breadcrumbs {

using namespace TessoraCore::Firebase::RemoteConfig;

namespace {

void Report(std::string_view key, bool isOn) {
    Firebase::Crashlytics::FirebaseCrashlytics::SetCustomKey(key, ToText(isOn));
}

void StoreAndReport(std::string_view key, bool isOn) {
    PreferenceStore::SetInt(key, isOn ? 1 : 0);
    Report(key, isOn);
}

}  // namespace

BreadcrumbsController::BreadcrumbsController(IRemoteConfig& remoteConfig) {
    constexpr std::array switches{BreadcrumbsEnabled, BreadcrumbsOnTopOfLogs};
    // Both keys are first reported as off, so that each is on the reports even if nothing was ever
    // stored. The second loop only has to correct those that were stored as on.
    for (const std::string_view key : switches) Report(key, false);
    for (const std::string_view key : switches) {
        if (PreferenceStore::GetInt(key, 0, {0, 1}) != 0) Report(key, true);
    }
    RemoteConfigExtensions::ExecuteAndHook<BreadcrumbsData>(remoteConfig, BreadcrumbsData::BreadcrumbsRc,
                                                            &ApplyRemoteConfig, "Breadcrumbs");
}

void BreadcrumbsController::ApplyRemoteConfig(const BreadcrumbsData& data) {
    if (!data.WasFound) return;
    StoreAndReport(BreadcrumbsEnabled, data.Enabled);
    StoreAndReport(BreadcrumbsOnTopOfLogs, data.AddOnTopOfDebugLog);
}

}  // namespace Tessora::Modules::Breadcrumbs
