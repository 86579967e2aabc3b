/*
 * Lets a developer set off a distraction by hand, and lists the upcoming ones.
 */
#include "debug/pages/framework/UserDistractionsDebugPage.h"

#include "debug/menu/DebugMenuSystem.h"

namespace TessoraCore::DebugSystem::Pages {

void UserDistractionsDebugPage::BuildPage() {
    AddButton("Can Distract User", [this] {
        // Closed first, so that the menu does not cover the prompt.
        MenuSystem.CloseMenu();
        _distractions.DistractUser();
    });
    AddLongText("Upcoming Distractions", [this] { return _distractions.LogOfDistractions(); });
}

}  // namespace TessoraCore::DebugSystem::Pages
