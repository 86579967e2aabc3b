#include "analytics/core/FirebaseCore.h"

#include "base/Log.h"
#include "engine/app/Application.h"
#include "platform/Platform.h"

namespace Tessora::Modules::Firebase::Core {

FirebaseCore::FirebaseCore() : _service(Platform::Get<Platform::ICoreService>()) {
    const AppFacts& app = Application::Facts();
    _service.SetLogLevel(app.IsEditor || app.IsDebugBuild ? DevelopmentLogLevel : ProductionLogLevel);
}

Task<> FirebaseCore::IsModuleReady(std::stop_token) {
    const Platform::DependencyStatus status = co_await _service.CheckAndFixDependenciesAsync();
    if (status != Platform::DependencyStatus::Available) {
        Log::Info("[Firebase Core] Could not resolve all Firebase dependencies: {0}", status);
    }
}

}  // namespace Tessora::Modules::Firebase::Core
