// Decides what kind of launch this is, and keeps the stored histories.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Version.h"
#include "base/time/DateTime.h"
#include "framework/bus/IMediator.h"
#include "framework/contracts/customevents/ICustomEventLib.h"
#include "framework/contracts/installation/IInstallationInfo.h"

namespace TessoraCore::InstallationInfo {

/// All is decided in the constructor. A history keeps the entries that read, less those whose partner in the other
/// cannot be read, and both are written anew at once. Histories whose entries cannot be paired, as when one cannot be
/// read at all or their lengths differ, are set aside as damaged and start again empty: nothing is made up for what
/// was lost. Damage is reported once.
class InfoProvider {
public:
    static constexpr std::string_view InstalledVersionKey = "inst_info_installed_version";
    static constexpr std::string_view VersionHistoryKey = "inst_info_version_history";
    static constexpr std::string_view FirstRunHistoryKey = "inst_info_first_run_history";

    InfoProvider(Version emulatedFirstVersion, Mediator::IMediator& mediator,
                 const CustomEventsLib::ICustomEventLib& cel);

    Version CurrentVersion() const { return _currentVersion; }
    LaunchTypes LaunchType() const { return _launchType; }

    /// Oldest first. Entry i of one belongs to entry i of the other.
    const std::vector<Version>& VersionHistory() const { return Versions(); }
    const std::vector<DateTime>& FirstRunHistory() const { return FirstRuns(); }

private:
    std::optional<Version> LoadInstalledVersion() const;
    bool CheckForExistingInstallation(Version emulatedFirstVersion, const CustomEventsLib::ICustomEventLib& cel);
    void BringHistoriesInStep();
    /// With the lengths as stored, and the entries that could be read.
    void ReportHistoriesOutOfStep(std::size_t versionCount, std::size_t firstRunCount,
                                  const std::vector<Version>& versions, const std::vector<DateTime>& firstRuns) const;
    LaunchTypes DecideLaunchType(std::optional<Version> installed);
    void UpdateVersionInfo();
    void CheckSavedData() const;

    std::vector<Version>& Versions() const;
    std::vector<DateTime>& FirstRuns() const;
    /// Both at once, as their entries go in pairs.
    void LoadHistories() const;

    Mediator::IMediator& _mediator;
    Version _currentVersion;
    LaunchTypes _launchType = LaunchTypes::Normal;
    // Loaded on first use.
    mutable std::optional<std::vector<Version>> _versionHistory;
    mutable std::optional<std::vector<DateTime>> _firstRunHistory;
    mutable bool _isVersionHistoryDamaged = false;
    mutable bool _isFirstRunHistoryDamaged = false;
};

}  // namespace TessoraCore::InstallationInfo
