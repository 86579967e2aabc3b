// The outside service that collects crashes and the context around them.
#pragma once

#include <exception>
#include <string_view>

namespace Platform {

/// Usable from any thread. Nothing is reported while collection is off.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    virtual bool IsCollectionEnabled() const = 0;
    virtual void SetCollectionEnabled(bool isEnabled) = 0;

    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    /// A breadcrumb.
    virtual void Log(std::string_view message) = 0;
    /// An error that the app has survived.
    virtual void LogException(const std::exception_ptr& error) = 0;
};

}  // namespace Platform
