/*
 * Reads a remote switch and passes it to the crash history. OnStart registers ApplyRemoteSwitch
 * with ExecuteWhenReady, and that function turns the configured data into a struct whose flag goes
 * to SetAllowLog.
 */
#include "debug/game/CrashBreadcrumbHistoryStarter.h"

#include "core/diagnostics/CrashBreadcrumbHistory.h"
#include "framework/contracts/remoteconfig/RemoteConfigExtensions.h"
#include "framework/modules/Services.h"

namespace EuchreGame {
namespace {

using TessoraCore::Services;
using TessoraCore::Firebase::RemoteConfig::ARemoteConfigData;
using TessoraCore::Firebase::RemoteConfig::RemoteConfigExtensions;

struct EuchreHistoryLogger : ARemoteConfigData {
    static constexpr std::string_view RemoteConfigKey = "EuchreHistoryLogger";

    // A newly made value forbids logging until the remote data says otherwise.
    bool AllowLoggingHistory = false;
};
BOOST_DESCRIBE_STRUCT(EuchreHistoryLogger, (ARemoteConfigData), (AllowLoggingHistory))

void ApplyRemoteSwitch() {
    const auto logger = RemoteConfigExtensions::Deserialize<EuchreHistoryLogger>(*Services::RemoteConfig(),
                                                                                 EuchreHistoryLogger::RemoteConfigKey);
    CrashBreadcrumbHistory::SetAllowLog(logger.AllowLoggingHistory);
}

}  // namespace

void CrashBreadcrumbHistoryStarter::OnStart() {
    // Without the service nothing is registered, and the history's setting stays as it was.
    if (const auto config = Services::RemoteConfig()) {
        RemoteConfigExtensions::ExecuteWhenReady(*config, ApplyRemoteSwitch);
    }
}

}  // namespace EuchreGame
