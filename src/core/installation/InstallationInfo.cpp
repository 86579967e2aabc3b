#include "core/installation/InstallationInfo.h"

#include <stdexcept>

#include "base/text/Format.h"
#include "framework/bus/MediatorExtensions.h"
#include "framework/bus/messages/AnalyticsMessages.h"

namespace TessoraCore::InstallationInfo {

using Mediator::MediatorExtensions;

InstallationInfo::InstallationInfo(Mediator::IMediator& mediator, CustomEventsLib::ICustomEventLib& customEventLib)
    : _mediator(mediator), _provider(EmulatedFirstVersion, mediator, customEventLib) {
    MediatorExtensions::LogCrashlytics(_mediator, InfoString());
    _mediator.Send(Firebase::Crashlytics::CustomKey(std::string(LaunchTypeKey), EnumName(LaunchType())));
    const Version firstVersion = VersionHistory().empty() ? CurrentVersion() : VersionHistory().front();
    _mediator.Send(Analytics::UserProperty(std::string(FirstInstallVersionKey), firstVersion.ToString()));
}

DateTime InstallationInfo::FirstInstallationDateTime() const {
    return FirstRunHistory().empty() ? DateTime::UnixEpoch() : FirstRunHistory().front();
}

Version InstallationInfo::PreviousVersion() const {
    const auto& versions = VersionHistory();
    return versions.size() > 1 ? versions[versions.size() - 2] : Version();
}

std::string InstallationInfo::HistoryString() {
    if (!_historyString) {
        _historyString = VersionHistory().size() == FirstRunHistory().size() ? ListHistory() : ReportMismatch();
    }
    return *_historyString;
}

std::string InstallationInfo::InfoString() {
    return Format("Launch Type: {0}\n\n{1}", LaunchType(), HistoryString());
}

std::string InstallationInfo::ListHistory() const {
    std::string lines;
    for (std::size_t i = 0; i < VersionHistory().size(); ++i) {
        lines += Format("#{0}. v{1} at {2}\n", i + 1, VersionHistory()[i], FirstRunHistory()[i].ToLocalTime());
    }
    return lines;
}

std::string InstallationInfo::ReportMismatch() const {
    std::string lines = Format(
        "VersionHistory({0}) and FirstRunHistory({1}) lengths do not match.\nHistory: {2}\nFirstRun: {3}\n",
        VersionHistory().size(), FirstRunHistory().size(), Join("|", VersionHistory()), Join("|", FirstRunHistory()));
    MediatorExtensions::LogCrashlytics(_mediator, lines);
    MediatorExtensions::LogException(_mediator,
                                     std::runtime_error("Version and FirstRun history lengths do not match"));
    return lines;
}

}  // namespace TessoraCore::InstallationInfo
