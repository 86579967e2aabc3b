// A developer page with the kind of this launch and the versions that have run before.
#pragma once

#include <string_view>

#include "debug/menu/DebugMenuPage.h"
#include "framework/contracts/installation/IInstallationInfo.h"

namespace TessoraCore::DebugSystem::Pages {

class InstallationInfoDebugPage final : public DebugMenuPage {
public:
    InstallationInfoDebugPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs,
                              InstallationInfo::IInstallationInfo& installationInfo)
        : DebugMenuPage(debugSystem, refs), _installationInfo(installationInfo) {}

    static constexpr std::string_view Title = "Installation Info";

private:
    void BuildPage() override;

    InstallationInfo::IInstallationInfo& _installationInfo;
};

}  // namespace TessoraCore::DebugSystem::Pages
