// A prompt that is answered by a tap on a card of the user's hand.
#pragma once

#include "rules/cards/Suit.h"
#include "screens/windows/Window.h"

namespace EuchreGame::UI {

/// Listens from each opening until `RemoveListeners`, or at the latest until the next deal.
class CardPrompt : public Window {
public:
    void RemoveListeners();

protected:
    void OnStart() override;
    void OnShow() override;

    virtual void OnSelectCard(Rank rank, Suit suit) = 0;
};

}  // namespace EuchreGame::UI
