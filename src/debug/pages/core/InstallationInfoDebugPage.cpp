/*
 * Fills the page with the launch type, the previous version and the installation history, each
 * read once as the page is built.
 */
#include "debug/pages/core/InstallationInfoDebugPage.h"

#include "base/text/Format.h"

namespace TessoraCore::DebugSystem::Pages {

void InstallationInfoDebugPage::BuildPage() {
    AddText("Launch Type", ToText(_installationInfo.LaunchType()));
    AddText("Previous Version", ToText(_installationInfo.PreviousVersion()));
    AddLongText("Installation History", _installationInfo.HistoryString());
}

}  // namespace TessoraCore::DebugSystem::Pages
