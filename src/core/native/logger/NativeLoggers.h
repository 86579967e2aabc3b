// The implementations behind `NativeLogger`.
#pragma once

#include "base/Log.h"
#include "core/native/logger/INativeLogger.h"
#include "core/native/plugins/AndroidLogger.h"
#include "core/native/plugins/IosPlugins.h"

namespace Tessora::Modules::NativeLogger {

class NativeLoggerAndroid final : public INativeLogger {
public:
    void LogVerbose(std::string_view message) override { Bridge::Verbose(message); }
    void LogDebug(std::string_view message) override { Bridge::Debug(message); }
    void LogInfo(std::string_view message) override { Bridge::Info(message); }
    void LogWarning(std::string_view message) override { Bridge::Warning(message); }
    void LogError(std::string_view message) override { Bridge::Error(message); }

private:
    using Bridge = NativePlugins::Android::NativeLogger;
};

class NativeLoggerIos final : public INativeLogger {
public:
    NativeLoggerIos() { Bridge::Initialize(); }

    void LogVerbose(std::string_view message) override { Bridge::Default(message); }
    void LogDebug(std::string_view message) override { Bridge::Debug(message); }
    void LogInfo(std::string_view message) override { Bridge::Info(message); }
    void LogWarning(std::string_view message) override { Bridge::Error(message); }
    void LogError(std::string_view message) override { Bridge::Fault(message); }

private:
    using Bridge = NativePlugins::iOS::NativeLogger;
};

class NativeLoggerDummy final : public INativeLogger {
public:
    void LogVerbose(std::string_view) override {}
    void LogDebug(std::string_view) override {}
    void LogInfo(std::string_view) override {}
    void LogWarning(std::string_view) override {}
    void LogError(std::string_view) override {}
};

/// Writes to the engine's log. The factory never chooses it.
class NativeLoggerEditor final : public INativeLogger {
public:
    void LogVerbose(std::string_view message) override { Log::Info(message); }
    void LogDebug(std::string_view message) override { Log::Info(message); }
    void LogInfo(std::string_view message) override { Log::Info(message); }
    void LogWarning(std::string_view message) override { Log::Warning(message); }
    void LogError(std::string_view message) override { Log::Error(message); }
};

}  // namespace Tessora::Modules::NativeLogger
