// The developer page that hands a tester the installation's token and id.
#pragma once

#include <string_view>

#include "analytics/core/FirebaseInstallations.h"
#include "debug/menu/DebugMenuPage.h"

namespace Tessora::Modules::Firebase::Installations {

class FirebaseInstallationsDebugPage final : public TessoraCore::DebugSystem::Pages::DebugMenuPage {
public:
    FirebaseInstallationsDebugPage(TessoraCore::DebugSystem::DebugMenuSystem& debugSystem,
                                   TessoraCore::DebugSystem::Pages::DebugPageRefs& refs,
                                   FirebaseInstallations& installations)
        : DebugMenuPage(debugSystem, refs), _installations(installations) {}

    static constexpr std::string_view Title = "Firebase Installations";

private:
    void BuildPage() override;
    void RefreshPage() override;

    void LogTokens() const;
    void EmailInfo() const;

    const FirebaseInstallations& _installations;
    bool _showsRetryText = false;
};

}  // namespace Tessora::Modules::Firebase::Installations
