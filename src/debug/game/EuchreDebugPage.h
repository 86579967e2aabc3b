// The game's own developer page.
#pragma once

#include <string>

#include "debug/menu/DebugMenuPage.h"

namespace EuchreGame {

/// May be opened before there is a game scene, and its switches then act on nothing.
class EuchreDebugPage final : public TessoraCore::DebugSystem::Pages::DebugMenuPage {
public:
    EuchreDebugPage(TessoraCore::DebugSystem::DebugMenuSystem& debugSystem,
                    TessoraCore::DebugSystem::Pages::DebugPageRefs& refs)
        : DebugMenuPage(debugSystem, refs) {}

    std::string PageTitle() const override { return "Euchre"; }

private:
    void BuildPage() override;
};

}  // namespace EuchreGame
