// A developer page that shows, hides and colours the status bar.
#pragma once

#include <string_view>

#include "debug/menu/DebugMenuPage.h"

namespace TessoraCore::DebugSystem::Pages {

class StatusBarDebugPage final : public DebugMenuPage {
public:
    StatusBarDebugPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs) : DebugMenuPage(debugSystem, refs) {}

    static constexpr std::string_view Title = "StatusBar";

private:
    void BuildPage() override;
};

}  // namespace TessoraCore::DebugSystem::Pages
