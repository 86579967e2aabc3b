// Recognises an installation that is older than the version history.
#pragma once

#include <optional>

#include "base/time/DateTime.h"
#include "framework/contracts/customevents/ICustomEventLib.h"

namespace TessoraCore::InstallationInfo {

class FirstInstallationTimeMigrator {
public:
    /// The installation date in the custom-events record of an earlier run. The record that a fresh installation has
    /// just saved does not count.
    static std::optional<DateTime> MigrateInstallationTime(const CustomEventsLib::ICustomEventLib& cel);
};

}  // namespace TessoraCore::InstallationInfo
