// What kind of launch this is, and which versions of the app have run on the device.
#pragma once

#include <string>

#include "base/Describe.h"
#include "base/Version.h"
#include "base/time/DateTime.h"

namespace TessoraCore::InstallationInfo {

enum class LaunchTypes { Normal = 0, FirstLaunch = 1, Updated = 1025, Downgraded = 2049 };
BOOST_DESCRIBE_ENUM(LaunchTypes, Normal, FirstLaunch, Updated, Downgraded)

class IInstallationInfo {
public:
    virtual ~IInstallationInfo() = default;

    virtual LaunchTypes LaunchType() const = 0;

    /// The start of 1970 when it is not known.
    virtual DateTime FirstInstallationDateTime() const = 0;

    /// 0.0 when only one version has run.
    virtual Version PreviousVersion() const = 0;

    /// One line for each version that has run, the oldest first.
    virtual std::string HistoryString() = 0;
};

}  // namespace TessoraCore::InstallationInfo
