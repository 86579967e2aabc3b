// What the game flow does to the table directly, besides announcing each step.
#pragma once

#include "rules/Seat.h"
#include "rules/cards/Card.h"

namespace EuchreGame {

/// Carries a deal to the animation that shows it.
struct DealAnimationInfo {
    Seat DealerSeat = Seat::Bottom;
    /// The five cards of the bottom hand, in hand order.
    ConstCardList PlayerCards;
    ConstCardPtr CandidateCard;
};

/// Reached through `Wired`.
class ITableHooks {
public:
    virtual ~ITableHooks() = default;

    virtual void SetCardViewable(const ConstCardPtr&, bool /*state*/) {}

    /// The seat's playable cards become tappable, and the others are tinted.
    virtual void EnableInput(Seat) {}
    virtual void DisableAllInput(bool /*affectColor*/) {}
    virtual void DisableHandInput(Seat, bool /*changeColor*/) {}
    virtual void ResetCardsColor(Seat) {}
    virtual void SetStateOfHandView(bool /*state*/) {}

    /// The shuffle animation's object and the dummy deck under it.
    virtual void SetShuffleVisible(bool /*isVisible*/) {}
    virtual void ResetShuffleAnimation() {}
    virtual void PlayShuffleAnimation(const DealAnimationInfo&, bool /*playWholeAnimation*/) {}

    virtual void SetCoinVisible(bool /*isVisible*/) {}
    virtual void PlayCoinAnimation() {}
    /// Shows the introduction of the labels and scores, which plays whenever it is shown.
    virtual void ShowStartGameElementsAnimation() {}
};

}  // namespace EuchreGame
