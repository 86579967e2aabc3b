// Asks the user, as the dealer who has picked up the up card, for a card to discard.
#pragma once

#include "screens/prompts/CardPrompt.h"

namespace EuchreGame::UI {

class AskConfirmDiscardTrumpPopup;

class AskForDiscardPopup final : public CardPrompt {
public:
    Handle<AskConfirmDiscardTrumpPopup> m_ConfirmDiscardTrumpPopup;

protected:
    void OnShow() override;
    void OnSelectCard(Rank rank, Suit suit) override;

private:
    void AskToConfirm(Rank rank, Suit suit);
    void Discard(Rank rank, Suit suit);
};

/// Adds the popup to `parent`, whose units are the kit's.
AskForDiscardPopup& BuildAskForDiscardPopup(SceneObject& parent);

}  // namespace EuchreGame::UI
