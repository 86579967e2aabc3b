// The two ends of a hand: its deal and its score.
#pragma once

#include "game/fsm/BaseState.h"

namespace EuchreGame {

class RoundState final : public BaseState {
public:
    using BaseState::BaseState;

    void OnEnterState() override;

private:
    void StartNewRound();
    void DecideDealer();
    void DecideTrumpCandidate();
    void DistributeInitialCards();
    void DistributeCards();
    /// Returns the number of cards that it gave.
    int SetupCustomHand();
    void DiscardSparingCards();
    void DispatchShuffle();

    void FinishRound();
    void HandleTiedRound();
    void HandleRoundClosure();

    Pile& Deck() { return Game.MutableDeck().value(); }
};

}  // namespace EuchreGame
