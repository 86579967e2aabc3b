// The developer page that works the consent platform directly, past the app's own providers.
#pragma once

#include <string>

#include "debug/menu/DebugMenuPage.h"

namespace Tessora::Modules::Consent::UmpConsent {

class UmpConsentDebugPage final : public TessoraCore::DebugSystem::Pages::DebugMenuPage {
public:
    UmpConsentDebugPage(TessoraCore::DebugSystem::DebugMenuSystem& debugSystem,
                        TessoraCore::DebugSystem::Pages::DebugPageRefs& refs)
        : DebugMenuPage(debugSystem, refs) {}

    std::string PageTitle() const override { return "UMP Consent"; }

private:
    void BuildPage() override;
    void AddRequests();
    void RemoveProviderPrefs();
};

}  // namespace Tessora::Modules::Consent::UmpConsent
