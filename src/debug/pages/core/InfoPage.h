// The one developer page of every device: facts about the app, its build and the device.
#pragma once

#include <string>

#include "debug/menu/DebugMenuPage.h"

namespace TessoraCore::DebugSystem::Pages {

class InfoPage final : public DebugMenuPage {
public:
    InfoPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs) : DebugMenuPage(debugSystem, refs) {}

    std::string PageTitle() const override { return "Info"; }

private:
    void BuildPage() override;
    void ShowProfiler(bool isShown);

    Handle<SceneObject> _profiler;
};

}  // namespace TessoraCore::DebugSystem::Pages
