// A developer page with the prompts that wait for a quiet moment.
#pragma once

#include <string_view>

#include "debug/menu/DebugMenuPage.h"
#include "framework/distractions/IUserDistractions.h"

namespace TessoraCore::DebugSystem::Pages {

class UserDistractionsDebugPage final : public DebugMenuPage {
public:
    UserDistractionsDebugPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs,
                              UserDistractions::IUserDistractions& distractions)
        : DebugMenuPage(debugSystem, refs), _distractions(distractions) {}

    static constexpr std::string_view Title = "User Distractions";

private:
    void BuildPage() override;

    UserDistractions::IUserDistractions& _distractions;
};

}  // namespace TessoraCore::DebugSystem::Pages
