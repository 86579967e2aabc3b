// The module that gives a test device its log console, and the developer page that calls the console up.
#pragma once

#include <string_view>

#include "debug/menu/DebugMenuPage.h"
#include "framework/bus/IMediator.h"
#include "framework/contracts/debugmenu/IDebugMenuController.h"

namespace TessoraCore::DebugSystem {

class DebugConsoleModule {
public:
    DebugConsoleModule(IDebugMenuController& testDevice, Mediator::IMediator& mediator);
};

class DebugConsoleDebugMenuPage final : public Pages::DebugMenuPage {
public:
    DebugConsoleDebugMenuPage(DebugMenuSystem& debugSystem, Pages::DebugPageRefs& refs, Mediator::IMediator& mediator)
        : DebugMenuPage(debugSystem, refs), _mediator(mediator) {}

    static constexpr std::string_view Title = "In Game Console";

private:
    void BuildPage() override;

    Mediator::IMediator& _mediator;
};

}  // namespace TessoraCore::DebugSystem
