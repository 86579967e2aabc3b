// Asks the user for a card, and plays the one that is tapped.
#pragma once

#include "screens/prompts/CardPrompt.h"

namespace EuchreGame::UI {

class YourTurnPopup final : public CardPrompt {
protected:
    void OnSelectCard(Rank rank, Suit suit) override;
};

/// Adds the popup to `parent`, whose units are the kit's.
YourTurnPopup& BuildYourTurnPopup(SceneObject& parent);

}  // namespace EuchreGame::UI
