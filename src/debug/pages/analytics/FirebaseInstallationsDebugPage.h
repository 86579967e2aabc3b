// The developer page that hands a tester the installation's token and id.
#pragma once

#include <string>

#include "analytics/core/FirebaseInstallations.h"
#include "debug/menu/DebugMenuPage.h"

namespace Tessora::Modules::Firebase::Installations {

class FirebaseInstallationsDebugPage final : public TessoraCore::DebugSystem::Pages::DebugMenuPage {
public:
    FirebaseInstallationsDebugPage(TessoraCore::DebugSystem::DebugMenuSystem& debugSystem,
                                   TessoraCore::DebugSystem::Pages::DebugPageRefs& refs,
                                   FirebaseInstallations& installations)
        : DebugMenuPage(debugSystem, refs), _installations(installations) {}

    std::string PageTitle() const override { return "Firebase Installations"; }

private:
    void BuildPage() override;
    void RefreshPage() override;

    void LogTokens() const;
    void EmailInfo() const;

    const FirebaseInstallations& _installations;
    bool _showsRetryText = false;
};

}  // namespace Tessora::Modules::Firebase::Installations
