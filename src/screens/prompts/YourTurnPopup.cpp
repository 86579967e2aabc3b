/*
 * Plays the tapped card as the user's, then stops listening and closes, so that a second tap
 * cannot play another.
 */
#include "screens/prompts/YourTurnPopup.h"

#include "game/GameController.h"
#include "screens/prompts/PromptParts.h"
#include "screens/windows/WindowFrame.h"

namespace EuchreGame::UI {

void YourTurnPopup::OnSelectCard(Rank rank, Suit suit) {
    // The listener does not depend on the window being open, so this check does.
    if (!IsOpened()) return;
    GameController::Instance()->PlayCard(suit, rank, UserId());
    RemoveListeners();
    Hide();
}

YourTurnPopup& BuildYourTurnPopup(SceneObject& parent) {
    auto& popup = AddWindow<YourTurnPopup>(parent, Backdrop::None);
    Named("PlayHint", AddHint(*popup.content, "Play a card"));
    return popup;
}

}  // namespace EuchreGame::UI
