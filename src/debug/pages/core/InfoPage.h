// The one developer page of every device: facts about the app, its build and the device.
#pragma once

#include <string_view>

#include "debug/menu/DebugMenuPage.h"

namespace TessoraCore::DebugSystem::Pages {

class InfoPage final : public DebugMenuPage {
public:
    InfoPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs) : DebugMenuPage(debugSystem, refs) {}

    static constexpr std::string_view Title = "Info";

private:
    void BuildPage() override;
    void ShowProfiler(bool isShown);

    Handle<SceneObject> _profiler;
};

}  // namespace TessoraCore::DebugSystem::Pages
