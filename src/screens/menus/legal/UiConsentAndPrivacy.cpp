/*
 * Shows exactly one of three screens at a time and routes both the title bar's back button and the
 * Back key through the same check.
 */
#include "screens/menus/legal/UiConsentAndPrivacy.h"

#include "engine/input/Input.h"

namespace EuchreGame::UI {

void UiConsentAndPrivacy::OnEnable() {
    // A page that is shown again does not resume on an inner screen.
    GoToDefault();
    BackHandlingMenu::OnEnable();
}

void UiConsentAndPrivacy::OnFrame() {
    if (Input::WasPressed(Key::Back)) CheckBackButton();
}

void UiConsentAndPrivacy::CheckBackButton() {
    if (defaultScreen->IsActiveSelf()) return BackHandlingMenu::CheckBackButton();
    GoToDefault();
}

void UiConsentAndPrivacy::ShowOnly(const Handle<SceneObject>& shown) const {
    for (const auto& screen : {defaultScreen, enterZipCode, sellData}) screen->SetActive(screen == shown);
}

}  // namespace EuchreGame::UI
