// The developer page of the not-responding watchdog, which can hang the app to try it.
#pragma once

#include <string_view>

#include "analytics/watchdog/AnrWatchCatController.h"
#include "debug/menu/DebugMenuPage.h"

namespace Tessora::Modules::AnrWatchCat {

class AnrWatchCatDebugPage final : public TessoraCore::DebugSystem::Pages::DebugMenuPage {
public:
    AnrWatchCatDebugPage(TessoraCore::DebugSystem::DebugMenuSystem& debugSystem,
                         TessoraCore::DebugSystem::Pages::DebugPageRefs& refs, AnrWatchCatController& controller)
        : DebugMenuPage(debugSystem, refs), _controller(controller) {}

    static constexpr std::string_view Title = "ANR WatchCat";

private:
    void BuildPage() override;
    void RefreshPage() override;

    AnrWatchCatController& _controller;
};

}  // namespace Tessora::Modules::AnrWatchCat
