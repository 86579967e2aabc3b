// The second bidding round, in which a seat may name a suit.
#pragma once

#include "game/fsm/BaseState.h"

namespace EuchreGame {

class TrumpDecisionState final : public BaseState {
public:
    using BaseState::BaseState;

    void OnEnterState() override;
    /// Ignores an answer out of turn. Avoiding the turned-down suit, and stick the dealer, are up to the seats.
    void ExecuteTrumpDecision(TrumpDecisionType decision, bool isGoingAlone, int playerId);

private:
    void StartTrumpDecision();
    void PassTrumpDecision();
    bool HaveAllPlayersPassedTrumpChoice() const;
    void ElectTrumpByPlayerChoice(TrumpDecisionType decision, bool isGoingAlone);
};

}  // namespace EuchreGame
