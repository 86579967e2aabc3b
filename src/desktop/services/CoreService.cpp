/*
 * Journals the log level and the dependency check, and answers the check with the configured
 * status once the configured reply has come.
 */
#include "desktop/services/CoreService.h"

namespace Desktop {

void CoreService::SetLogLevel(Platform::ServiceLogLevel level) {
    _journal.Record("core", "set_log_level", {{"level", EnumName(level)}});
}

Task<Platform::DependencyStatus> CoreService::CheckAndFixDependenciesAsync() {
    _journal.Record("core", "check_dependencies");
    co_await Await(_behaviour.Check);
    co_return _behaviour.Dependencies;
}

}  // namespace Desktop
