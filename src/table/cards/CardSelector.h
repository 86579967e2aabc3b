// Tells the prompts which card the user has tapped.
#pragma once

#include "base/Event.h"
#include "core/utilities/SceneSingleton.h"
#include "table/cards/CardView.h"

namespace EuchreGame {

class CardSelector final : public SceneSingleton<CardSelector> {
public:
    void SelectCard(CardView& cardView) {
        _selected = cardView;
        OnSelectCard.Raise(cardView.Rank(), cardView.Suit());
    }

    /// Whether a tap on that card would reach a prompt.
    bool Awaits(const CardView& cardView) const { return cardView.IsInteractable() && !OnSelectCard.IsEmpty(); }

    /// The card tapped last.
    Handle<CardView> Selected() const { return _selected; }

    /// Only for a card that is interactable.
    Event<Rank, Suit> OnSelectCard;

private:
    Handle<CardView> _selected;
};

}  // namespace EuchreGame
