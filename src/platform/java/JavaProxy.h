// The base of an object of the app that implements a Java interface.
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "base/Event.h"
#include "platform/java/JavaMembers.h"

namespace Platform {

/// The constructor of a derived class names the callbacks, which the Java side makes on a thread of its own. Hand the
/// proxy to a call as `*this` when the app owns it, or as a shared pointer for the Java side to keep it alive.
class JavaProxy {
public:
    JavaProxy(const JavaProxy&) = delete;
    JavaProxy& operator=(const JavaProxy&) = delete;

protected:
    explicit JavaProxy(std::string_view interfaceName) : _members(std::make_shared<JavaMembers>(interfaceName)) {}
    ~JavaProxy() { _members->Silence(); }

    /// Takes a lambda, or `this` and a method.
    template <class... Target>
    void OnCall(std::string_view method, Target... target) {
        _members->Method(method, std::move(target)...);
    }

    /// The callback raises one of the proxy's own events with its arguments.
    template <class... Args>
    void RaiseOnCall(std::string_view method, const Event<Args...>& event) {
        OnCall(method, [&event](Args... args) { event.Raise(args...); });
    }

private:
    friend class JavaValue;

    std::shared_ptr<JavaMembers> _members;
};

}  // namespace Platform
