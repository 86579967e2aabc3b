// The developer page of the custom events: the counters, which a tester can raise, and the state of each rule.
#pragma once

#include <string>
#include <string_view>

#include "analytics/customevents/CustomEventLib.h"
#include "debug/menu/DebugMenuPage.h"

namespace Tessora::CustomEvents {

class CustomEventLibDebugMenu final : public TessoraCore::DebugSystem::Pages::DebugMenuPage {
public:
    CustomEventLibDebugMenu(TessoraCore::DebugSystem::DebugMenuSystem& debugSystem,
                            TessoraCore::DebugSystem::Pages::DebugPageRefs& refs,
                            TessoraCore::Mediator::IMediator& mediator, CustomEventLib& library)
        : DebugMenuPage(debugSystem, refs), _mediator(mediator), _library(library) {}

    static constexpr std::string_view Title = "Custom Event Lib";

private:
    void BuildPage() override;
    void AddCounterButtons();
    void AddIosMigration();

    std::string StatusText() const;
    std::string CounterLines() const;
    std::string EventLines() const;

    TessoraCore::Mediator::IMediator& _mediator;
    CustomEventLib& _library;
};

}  // namespace Tessora::CustomEvents
