// The developer page that works the consent platform directly, past the app's own providers.
#pragma once

#include <string_view>

#include "debug/menu/DebugMenuPage.h"

namespace Tessora::Modules::Consent::UmpConsent {

class UmpConsentDebugPage final : public TessoraCore::DebugSystem::Pages::DebugMenuPage {
public:
    UmpConsentDebugPage(TessoraCore::DebugSystem::DebugMenuSystem& debugSystem,
                        TessoraCore::DebugSystem::Pages::DebugPageRefs& refs)
        : DebugMenuPage(debugSystem, refs) {}

    static constexpr std::string_view Title = "UMP Consent";

private:
    void BuildPage() override;
    void AddRequests();
    void RemoveProviderPrefs();
};

}  // namespace Tessora::Modules::Consent::UmpConsent
