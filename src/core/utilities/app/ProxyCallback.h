// The callback that the not-responding watchdog insists on being given.
#pragma once

#include <string>
#include <string_view>

#include "platform/java/JavaProxy.h"

namespace Tessora {

class ProxyCallback final : public Platform::JavaProxy {
public:
    /// `package` is the watchdog's Java package, which declares an interface of this name.
    explicit ProxyCallback(std::string_view package) : JavaProxy(std::string(package) + ".ProxyCallback") {
        OnCall("cb", [] {});
    }
};

}  // namespace Tessora
