// The question, on iOS, whether the app may track the user across other companies' apps.
#pragma once

#include <optional>

#include "base/Handler.h"

namespace Platform {

/// Main thread only.
class ITrackingAuthorization {
public:
    virtual ~ITrackingAuthorization() = default;

    /// Nothing until the user has answered. The system remembers the answer.
    virtual std::optional<bool> IsAllowed() const = 0;
    /// Shows the system's prompt, and later reports the answer, once.
    virtual void Request(Handler<bool> onAnswered) = 0;
    /// Opens the app's page in the system's settings, where the user can change the answer.
    virtual void OpenSettings() = 0;
};

}  // namespace Platform
