#include "analytics/group/client/WendrixLogger.h"

#include "base/Log.h"

namespace Farrowby {
namespace {

void Write(LogLevel level, std::string_view line, bool useEngineLog, const ::Event<std::string_view>& onReceived) {
    if (useEngineLog) Log::Write(level, fmt::format("Wendrix: {}", line));
    onReceived.Raise(line);
}

}  // namespace

void WendrixLogger::Error(std::string_view line) const {
    if (LogErrors) Write(LogLevel::Error, line, UseEngineLog, OnLogErrorReceived);
}

void WendrixLogger::Warning(std::string_view line) const {
    if (LogWarnings) Write(LogLevel::Warning, line, UseEngineLog, OnLogWarningReceived);
}

void WendrixLogger::Info(std::string_view line) const {
    if (LogInfo) Write(LogLevel::Info, line, UseEngineLog, OnLogInfoReceived);
}

void WendrixLogger::Verbose(std::string_view line) const {
    if (ShowVerboseLogs) Info(line);
}

}  // namespace Farrowby
