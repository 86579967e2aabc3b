/*
 * Sets how much the shared SDK logs as soon as it is constructed, then holds the module's
 * readiness until the dependency check ends or runs out of time.
 */
#include "analytics/core/FirebaseCore.h"

#include "base/Log.h"
#include "engine/app/Application.h"
#include "engine/tasks/OutsideWait.h"
#include "platform/Platform.h"

namespace Tessora::Modules::Firebase::Core {

FirebaseCore::FirebaseCore() : _service(Platform::Get<Platform::ICoreService>()) {
    const AppFacts& app = Application::Facts();
    _service.SetLogLevel(app.IsEditor || app.IsDebugBuild ? DevelopmentLogLevel : ProductionLogLevel);
}

Task<> FirebaseCore::IsModuleReady(std::stop_token) {
    const auto status = co_await OutsideWait::Within(_service.CheckAndFixDependenciesAsync(), "The dependency check",
                                                     OutsideWait::Limit, OutsideWait::Late::Drop);
    // An empty status means that no answer came within the limit, so there is no value to compare
    // or to log here.
    if (status && *status != Platform::DependencyStatus::Available) {
        Log::Info("[Firebase Core] Could not resolve all Firebase dependencies: {0}", *status);
    }
}

}  // namespace Tessora::Modules::Firebase::Core
