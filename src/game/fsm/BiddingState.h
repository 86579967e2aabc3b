// The first bidding round, on the up card, and the dealer's discard that follows an order-up.
#pragma once

#include "game/fsm/BaseState.h"

namespace EuchreGame {

class BiddingState final : public BaseState {
public:
    using BaseState::BaseState;

    void OnEnterState() override;
    /// Throws for an answer out of turn.
    void ExecuteBidDecision(BidDecisionType decision, bool isGoingAlone, int playerId);
    /// Ignores anything but one of the dealer's six cards, from the dealer.
    void DiscardCardFromHand(Rank rank, Suit suit, int playerId);

private:
    void StartBidDecision();
    void PassBidding();
    void OrderUpTrumpCandidate(bool isGoingAlone);
    void AskDealerToDiscard();
    void DiscardCandidate() { Discard(Game.CurrentRound().TrumpInfo.Candidate()); }

    IPlayerController& Dealer() const { return Game.MutablePlayer(Game.DealerLogic().DealerSeat); }
    Hand& DealerHand() const { return Game.MutableHand(Dealer().Seat()); }
    bool HaveAllPlayersBid() const;
    bool IsPartnerDealer() const;
    bool IsDiscardPending() const;
};

}  // namespace EuchreGame
