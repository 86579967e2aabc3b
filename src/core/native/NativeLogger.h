// Writes to the operating system's log rather than the engine's.
#pragma once

#include <memory>
#include <string_view>

#include "core/native/logger/INativeLogger.h"

namespace Tessora::Modules::NativeLogger {

namespace NativeLoggerFactory {
std::unique_ptr<INativeLogger> CreateImplementation();
}

class NativeLogger {
public:
    void Verbose(std::string_view message) { _implementation->LogVerbose(message); }
    void Debug(std::string_view message) { _implementation->LogDebug(message); }
    void Info(std::string_view message) { _implementation->LogInfo(message); }
    void Warning(std::string_view message) { _implementation->LogWarning(message); }
    void Error(std::string_view message) { _implementation->LogError(message); }

private:
    std::unique_ptr<INativeLogger> _implementation = NativeLoggerFactory::CreateImplementation();
};

}  // namespace Tessora::Modules::NativeLogger
