// The developer page that shows who asks for the permission to track, and what the answer is.
#pragma once

#include <string_view>

#include "debug/menu/DebugMenuPage.h"
#include "privacy/tracking/Att.h"

namespace Tessora::Modules::ATT {

class AttDebugMenu final : public TessoraCore::DebugSystem::Pages::DebugMenuPage {
public:
    AttDebugMenu(TessoraCore::DebugSystem::DebugMenuSystem& debugSystem,
                 TessoraCore::DebugSystem::Pages::DebugPageRefs& refs, Att& att)
        : DebugMenuPage(debugSystem, refs), _att(att) {}

    static constexpr std::string_view Title = "ATT";

private:
    void BuildPage() override;

    const Att& _att;
};

}  // namespace Tessora::Modules::ATT
