/*
 * Gives pages their shared life cycle: rows built once, game time stopped on opening, the object
 * hidden on closing.
 */
#include "screens/menus/panel/UiMenu.h"

#include <utility>

#include "engine/time/Time.h"
#include "screens/menus/panel/UiParentPanel.h"

namespace EuchreGame::UI {

void UiMenu::OnCreate() {
    // The pages of a panel share this one button, so OnCustomButton lets only the current page
    // react.
    ParentPanel->CustomButton->OnClick.Add(this, &UiMenu::OnCustomButton);
}

void UiMenu::OnStart() {
    Initialize();
    Object().SetActive(false);
}

void UiMenu::Initialize() {
    // The flag is set first, so a nested call does not build the rows twice.
    if (!std::exchange(_initialized, true)) OnInitialize();
}

void UiMenu::Open() {
    ParentPanel->Open();
}

bool UiMenu::IsCurrent() const {
    return ParentPanel->GetCurrentMenu() == this;
}

void UiMenu::OnOpen() {
    Time::SetScale(0);
}

void UiMenu::OnClose() {
    Object().SetActive(false);
}

void UiMenu::OnCustomButton() {
    if (IsCurrent()) OnCustomButtonClick();
}

}  // namespace EuchreGame::UI
