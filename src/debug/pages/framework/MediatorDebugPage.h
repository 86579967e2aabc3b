// A developer page with every message that the bus remembers.
#pragma once

#include "debug/pages/HistoryPage.h"

namespace TessoraCore::Mediator {

class MediatorDebugPage final : public DebugSystem::Pages::HistoryPage {
public:
    MediatorDebugPage(IMediator& mediator, DebugSystem::DebugMenuSystem& debugSystem,
                      DebugSystem::Pages::DebugPageRefs& refs)
        : HistoryPage(debugSystem, refs, mediator) {}

private:
    void BuildPage() override;
};

}  // namespace TessoraCore::Mediator
