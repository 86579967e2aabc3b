// The remote settings of the not-responding watchdog.
#pragma once

#include <string_view>

#include "base/Describe.h"
#include "framework/contracts/remoteconfig/ARemoteConfigData.h"

namespace Tessora::Modules::AnrWatchCat {

/// Times are in seconds.
struct AnrWatchCatData : TessoraCore::Firebase::RemoteConfig::ARemoteConfigData {
    static constexpr std::string_view RemoteConfigKey = "AnrWatchCatConfig";

    // A data object that nothing has filled in asks for the watchdog to start.
    bool ShouldInitialize = true;
    float TimeoutCheckDuration = 5;
    float PausedTimeoutCheckDuration = 0;
    float SuspendedTimeoutCheckDuration = 0;
    float CheckInterval = 1;
    int MaxCallstackDepth = 0;
    int RestartCount = 2;
    // Goes to the watchdog's enable call, after initAnr has been given the other numbers.
    int WatchdogMode = 1;
    int ControlFlags = 0;
};
// Code that walks the described members sees just the names listed here, so a new field has to be
// added to this list as well as to the struct.
BOOST_DESCRIBE_STRUCT(AnrWatchCatData, (TessoraCore::Firebase::RemoteConfig::ARemoteConfigData),
                      (ShouldInitialize, TimeoutCheckDuration, PausedTimeoutCheckDuration,
                       SuspendedTimeoutCheckDuration, CheckInterval, MaxCallstackDepth, RestartCount, WatchdogMode,
                       ControlFlags))

}  // namespace Tessora::Modules::AnrWatchCat
