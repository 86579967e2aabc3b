// A developer page with the prompts that wait for a quiet moment.
#pragma once

#include <string>

#include "debug/menu/DebugMenuPage.h"
#include "framework/distractions/IUserDistractions.h"

namespace TessoraCore::DebugSystem::Pages {

class UserDistractionsDebugPage final : public DebugMenuPage {
public:
    UserDistractionsDebugPage(DebugMenuSystem& debugSystem, DebugPageRefs& refs,
                              UserDistractions::IUserDistractions& distractions)
        : DebugMenuPage(debugSystem, refs), _distractions(distractions) {}

    std::string PageTitle() const override { return "User Distractions"; }

private:
    void BuildPage() override;

    UserDistractions::IUserDistractions& _distractions;
};

}  // namespace TessoraCore::DebugSystem::Pages
