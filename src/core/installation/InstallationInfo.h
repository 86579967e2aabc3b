// The module that knows which versions of the app have run on this device, and tells the reporting services.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/installation/InfoProvider.h"
#include "framework/contracts/installation/IInstallationInfo.h"

namespace TessoraCore::InstallationInfo {

class InstallationInfo final : public IInstallationInfo {
public:
    static constexpr std::string_view LaunchTypeKey = "ts-launch";
    static constexpr std::string_view FirstInstallVersionKey = "first_install_version";
    /// Stands for whatever ran before the history was kept.
    static constexpr Version EmulatedFirstVersion{0, 0, 1};

    InstallationInfo(Mediator::IMediator& mediator, CustomEventsLib::ICustomEventLib& customEventLib);

    LaunchTypes LaunchType() const override { return _provider.LaunchType(); }
    DateTime FirstInstallationDateTime() const override;
    Version PreviousVersion() const override;
    std::string HistoryString() override;

    Version CurrentVersion() const { return _provider.CurrentVersion(); }
    const std::vector<Version>& VersionHistory() const { return _provider.VersionHistory(); }
    const std::vector<DateTime>& FirstRunHistory() const { return _provider.FirstRunHistory(); }
    /// The launch type, then the history.
    std::string InfoString();

private:
    std::string ListHistory() const;

    Mediator::IMediator& _mediator;
    InfoProvider _provider;
    std::optional<std::string> _historyString;
};

}  // namespace TessoraCore::InstallationInfo
