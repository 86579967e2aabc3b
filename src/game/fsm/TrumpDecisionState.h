// The second bidding round, in which a seat may name a suit.
#pragma once

#include "game/fsm/BaseState.h"

namespace EuchreGame {

class TrumpDecisionState final : public BaseState {
public:
    using BaseState::BaseState;

    void OnEnterState() override;
    /// Ignores an answer out of turn. Keeping to the turned-down suit and to stick the dealer is up to the seats.
    void ExecuteTrumpDecision(TrumpDecisionType decision, bool isGoingAlone, int playerId);

private:
    void StartTrumpDecision();
    void PassTrumpDecision();
    void ElectTrumpByPlayerChoice(TrumpDecisionType decision, bool isGoingAlone);
};

}  // namespace EuchreGame
