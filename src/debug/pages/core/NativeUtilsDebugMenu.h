// A developer page for the device's country and screen, its mail composer and its store.
#pragma once

#include <string_view>

#include "debug/menu/DebugMenuPage.h"

namespace TessoraCore::DebugSystem::Pages {

class NativeUtilsDebugMenu final : public DebugMenuPage {
public:
    NativeUtilsDebugMenu(DebugMenuSystem& debugSystem, DebugPageRefs& refs) : DebugMenuPage(debugSystem, refs) {}

    static constexpr std::string_view Title = "Native Utils";

private:
    void BuildPage() override;
};

}  // namespace TessoraCore::DebugSystem::Pages
