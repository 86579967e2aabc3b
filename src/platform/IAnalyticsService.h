// The outside service that collects the app's analytics events.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/time/TimeSpan.h"
#include "engine/tasks/Task.h"
#include "platform/EventParameter.h"

namespace Platform {

/// A failure that the analytics service itself reports.
class AnalyticsError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Main thread only. Nothing is collected while collection is off.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetSessionTimeoutDuration(TimeSpan duration) = 0;
    virtual void LogEvent(std::string_view name, std::span<const EventParameter> parameters) = 0;
    /// The service's name for this installation. Ends with AnalyticsError when it cannot tell.
    virtual Task<std::string> GetInstanceIdAsync() = 0;
};

}  // namespace Platform
