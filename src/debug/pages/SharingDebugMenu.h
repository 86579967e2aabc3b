// The developer page that tries each way of sharing by hand.
#pragma once

#include <string_view>

#include "debug/menu/DebugMenuPage.h"
#include "engagement/sharing/ShareManager.h"

namespace Tessora::Modules::Sharing {

class SharingDebugMenu final : public TessoraCore::DebugSystem::Pages::DebugMenuPage {
public:
    SharingDebugMenu(TessoraCore::DebugSystem::DebugMenuSystem& debugSystem,
                     TessoraCore::DebugSystem::Pages::DebugPageRefs& refs, ShareManager& shareManager)
        : DebugMenuPage(debugSystem, refs), _shareManager(shareManager) {}

    static constexpr std::string_view Title = "Sharing";

private:
    // Dereferences the manager's platform pointer at each call, so the platform must exist when a
    // button is pressed.
    ISharePlatform& GetSharePlatform() const;
    void BuildPage() override;

    // Held by reference and used by the button handlers later on, so the manager must outlive the
    // page.
    ShareManager& _shareManager;
};

}  // namespace Tessora::Modules::Sharing
