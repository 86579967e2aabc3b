// Takes the cards of one trick, seat by seat.
#pragma once

#include "game/fsm/BaseState.h"

namespace EuchreGame {

class TurnState final : public BaseState {
public:
    using BaseState::BaseState;

    void OnEnterState() override;
    /// Ignores a card out of turn. Following suit is up to the seats, which play only the marked cards.
    void ExecutePlayCardFromHand(Suit suit, Rank rank, int playerId);

private:
    void StartCurrentPlayerTurn();
    void FinishCurrentPlayerTurn();

    bool IsPartnerGoingAlone(const IPlayerController& player) const;
    bool HaveAllPlayersPlayedOrPartnerIsAlone() const;
};

}  // namespace EuchreGame
