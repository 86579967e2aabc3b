// What the remote settings, the analytics and the crash reporter have in common: one SDK that must be readied first.
#pragma once

#include "base/Describe.h"
#include "engine/tasks/Task.h"

namespace Platform {

enum class ServiceLogLevel { Verbose, Debug, Info, Warning, Error, Assert };
BOOST_DESCRIBE_ENUM(ServiceLogLevel, Verbose, Debug, Info, Warning, Error, Assert)

enum class DependencyStatus { Available, Missing, Disabled, Outdated };
BOOST_DESCRIBE_ENUM(DependencyStatus, Available, Missing, Disabled, Outdated)

/// Main thread only.
class ICoreService {
public:
    virtual ~ICoreService() = default;

    virtual void SetLogLevel(ServiceLogLevel level) = 0;
    /// Looks for the parts of the system that the SDK stands on.
    virtual Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
};

}  // namespace Platform
