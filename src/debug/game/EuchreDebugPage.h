// The game's own developer page.
#pragma once

#include <string_view>

#include "debug/menu/DebugMenuPage.h"

namespace EuchreGame {

/// May be opened before there is a game scene, and its switches then act on nothing.
class EuchreDebugPage final : public TessoraCore::DebugSystem::Pages::DebugMenuPage {
public:
    EuchreDebugPage(TessoraCore::DebugSystem::DebugMenuSystem& debugSystem,
                    TessoraCore::DebugSystem::Pages::DebugPageRefs& refs)
        : DebugMenuPage(debugSystem, refs) {}

    static constexpr std::string_view Title = "Euchre";

private:
    void BuildPage() override;
};

}  // namespace EuchreGame
