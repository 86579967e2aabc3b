// The outside service that tells one installation of the app from another.
#pragma once

#include <string>

#include "engine/tasks/Task.h"

namespace Platform {

/// Main thread only. A request that fails ends its task with the error.
class IInstallationsService {
public:
    virtual ~IInstallationsService() = default;

    virtual Task<std::string> GetIdAsync() = 0;
    /// The installation's proof of who it is. Never log it.
    virtual Task<std::string> GetTokenAsync(bool forceRefresh) = 0;
};

}  // namespace Platform
