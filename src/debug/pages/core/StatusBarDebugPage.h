// A developer page that shows, hides and colours the status bar.
#pragma once

#include <string>

#include "debug/menu/DebugMenuPage.h"

namespace TessoraCore::DebugSystem::Pages {

class StatusBarDebugPage final : public DebugMenuPage {
public:
    StatusBarDebugPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs) : DebugMenuPage(debugSystem, refs) {}

    std::string PageTitle() const override { return "StatusBar"; }

private:
    void BuildPage() override;
};

}  // namespace TessoraCore::DebugSystem::Pages
