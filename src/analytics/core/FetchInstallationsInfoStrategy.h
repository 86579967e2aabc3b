// Asks the installations service patiently, but not for ever: once the device is online, and again after a failure.
#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "engine/tasks/Task.h"

namespace Tessora::Modules::Firebase::Installations {

class FetchInstallationsInfoStrategy {
public:
    static constexpr int FetchAttemptCount = 10;
    /// In seconds.
    static constexpr double FetchAttemptDelay = 0.5;

    /// Each gives nothing once the attempts have run out, or once the wait for the network and the attempts have taken
    /// `OutsideWait::Limit`; either is logged once.
    static Task<std::optional<std::string>> FetchTokenAsync(std::stop_token token);
    static Task<std::optional<std::string>> FetchIdAsync(std::stop_token token);
};

}  // namespace Tessora::Modules::Firebase::Installations
