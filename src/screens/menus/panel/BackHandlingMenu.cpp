/*
 * Claims the title bar's back button while the page is enabled and gives it back afterwards.
 */
#include "screens/menus/panel/BackHandlingMenu.h"

#include "screens/menus/panel/UiParentPanel.h"

namespace EuchreGame::UI {

void BackHandlingMenu::CheckBackButton() {
    ParentPanel->PopMenu();
}

void BackHandlingMenu::OnEnable() {
    // The member pointer calls virtually, so a page's override of CheckBackButton runs.
    ParentPanel->SetBackAction({this, &BackHandlingMenu::CheckBackButton});
}

void BackHandlingMenu::OnDisable() {
    if (ParentPanel && ParentPanel->BackButton) ParentPanel->SetParentPanelDefaultBackButton();
}

}  // namespace EuchreGame::UI
