// A developer page that lists the libraries of the running program.
#pragma once

#include <string_view>

#include "debug/menu/DebugMenuPage.h"

namespace TessoraCore::DebugSystem::Pages {

class LoadedAssembliesDebugPage final : public DebugMenuPage {
public:
    LoadedAssembliesDebugPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs) : DebugMenuPage(debugSystem, refs) {}

    static constexpr std::string_view Title = "Loaded Assemblies";

private:
    void BuildPage() override;
    void ShowList(int option);

    Handle<Control> _assemblies;
};

}  // namespace TessoraCore::DebugSystem::Pages
