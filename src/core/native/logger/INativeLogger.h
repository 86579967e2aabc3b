// What `NativeLogger` needs of each platform.
#pragma once

#include <string_view>

namespace Tessora::Modules::NativeLogger {

class INativeLogger {
public:
    virtual ~INativeLogger() = default;

    virtual void LogVerbose(std::string_view message) = 0;
    virtual void LogDebug(std::string_view message) = 0;
    virtual void LogInfo(std::string_view message) = 0;
    virtual void LogWarning(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;
};

}  // namespace Tessora::Modules::NativeLogger
