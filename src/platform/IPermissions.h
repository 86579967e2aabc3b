// The permissions that Android lets the user grant while the app runs.
#pragma once

#include <string_view>

#include "base/Handler.h"

namespace Platform {

/// Exactly one of them is called.
struct PermissionCallbacks {
    Handler<> OnGranted;
    Handler<> OnDenied;
    /// Also for a request that the user has put aside without an answer.
    Handler<> OnDeniedForGood;
};

/// Main thread only.
class IPermissions {
public:
    virtual ~IPermissions() = default;

    virtual bool IsGranted(std::string_view permission) const = 0;
    /// The answer comes later, never from inside this call.
    virtual void Request(std::string_view permission, PermissionCallbacks callbacks) = 0;
};

}  // namespace Platform
