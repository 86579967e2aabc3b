// The log of the group events client, which the app can silence or listen to.
#pragma once

#include <atomic>
#include <string_view>

#include "base/Event.h"

namespace Farrowby {

/// Usable from any thread.
class WendrixLogger {
public:
    void Error(std::string_view line) const;
    void Warning(std::string_view line) const;
    void Info(std::string_view line) const;
    /// Information that is written only with `ShowVerboseLogs`.
    void Verbose(std::string_view line) const;

    std::atomic<bool> LogErrors = true;
    std::atomic<bool> LogWarnings = true;
    std::atomic<bool> LogInfo = true;
    std::atomic<bool> UseEngineLog = true;
    std::atomic<bool> ShowVerboseLogs = false;

    ::Event<std::string_view> OnLogErrorReceived;
    ::Event<std::string_view> OnLogWarningReceived;
    ::Event<std::string_view> OnLogInfoReceived;
};

}  // namespace Farrowby
