// A developer page that searches the types which the running program knows by name.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeId.h"
#include "debug/menu/DebugMenuPage.h"

namespace TessoraCore::DebugSystem::Pages {

class LoadedClassesDebugPage final : public DebugMenuPage {
public:
    LoadedClassesDebugPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs) : DebugMenuPage(debugSystem, refs) {}

    static constexpr std::string_view Title = "Loaded Classes";

private:
    void BuildPage() override;
    void RefreshPage() override;
    std::set<TypeId> MakersTypes() const;

    std::string _input;
    bool _searchesMakersOnly = false;
    std::vector<std::string_view> _filteredClasses;
};

}  // namespace TessoraCore::DebugSystem::Pages
