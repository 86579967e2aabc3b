#include "core/installation/InstallationInfo.h"

#include <algorithm>

#include "base/text/Format.h"
#include "framework/bus/MediatorExtensions.h"
#include "framework/bus/messages/AnalyticsMessages.h"

namespace TessoraCore::InstallationInfo {

using Mediator::MediatorExtensions;

InstallationInfo::InstallationInfo(Mediator::IMediator& mediator, CustomEventsLib::ICustomEventLib& customEventLib)
    : _mediator(mediator), _provider(EmulatedFirstVersion, mediator, customEventLib) {
    MediatorExtensions::LogCrashlytics(_mediator, InfoString());
    _mediator.Send(Firebase::Crashlytics::CustomKey(std::string(LaunchTypeKey), EnumName(LaunchType())));
    // A history that has started again after damage knows no first version until one runs.
    if (VersionHistory().empty()) return;
    _mediator.Send(Analytics::UserProperty(std::string(FirstInstallVersionKey), VersionHistory().front().ToString()));
}

DateTime InstallationInfo::FirstInstallationDateTime() const {
    return FirstRunHistory().empty() ? DateTime::UnixEpoch() : FirstRunHistory().front();
}

Version InstallationInfo::PreviousVersion() const {
    const auto& versions = VersionHistory();
    return versions.size() > 1 ? versions[versions.size() - 2] : Version();
}

std::string InstallationInfo::HistoryString() {
    if (!_historyString) _historyString = ListHistory();
    return *_historyString;
}

std::string InstallationInfo::InfoString() {
    return Format("Launch Type: {0}\n\n{1}", LaunchType(), HistoryString());
}

std::string InstallationInfo::ListHistory() const {
    std::string lines;
    for (std::size_t i = 0; i < std::min(VersionHistory().size(), FirstRunHistory().size()); ++i) {
        lines += Format("#{0}. v{1} at {2}\n", i + 1, VersionHistory()[i], FirstRunHistory()[i].ToLocalTime());
    }
    return lines;
}

}  // namespace TessoraCore::InstallationInfo
