/*
 * Asks one seat after another about the up card until someone orders it up or all have passed.
 * When all have passed, the card is discarded and TrumpDecisionState takes over. An order-up fixes
 * the trump and leads to TrickState, by way of the dealer's discard unless the dealer sits out.
 * Whether that discard is still owed is read from the size of the dealer's hand, so a resumed game
 * finds its place without a flag.
 */
#include "game/fsm/BiddingState.h"

#include <algorithm>
#include <stdexcept>

#include "base/text/Format.h"
#include "game/fsm/TrickState.h"
#include "game/fsm/TrumpDecisionState.h"
#include "rules/Rules.h"

namespace EuchreGame {

void BiddingState::OnEnterState() {
    NoteEntry("[STATES]:Entering Bidding State");
    Game.SetIsRoundInShufflingState(false);
    StartBidDecision();
}

void BiddingState::StartBidDecision() {
    RequireGameInProgress();
    // Set before the player is asked, because an answer given from within the call would otherwise
    // be refused by RequireTurnInProgress.
    Game.SetIsTurnInProgress(true);
    if (IsDiscardPending()) return AskDealerToDiscard();  // only in a resumed game
    CurrentPlayer().AskForBidDecision();
    Events().StartBidTurn(CurrentPlayer());
}

void BiddingState::ExecuteBidDecision(BidDecisionType decision, bool isGoingAlone, int playerId) {
    RequireTurnInProgress();
    if (playerId != CurrentPlayer().Id()) {
        throw std::invalid_argument(
            Format("A player is trying to execute the bid in the wrong time. ID:{0}, should be {1}", playerId,
                   CurrentPlayer().Id()));
    }

    // Under CanadianLoner, a seat that orders up its partner's deal plays alone even if
    // isGoingAlone is false. A pass ignores this.
    const bool mustGoAlone = Game.Configs().CanadianLoner && IsPartnerDealer();
    Game.MutableCurrentRound().GetBid(playerId).SetBiddingDecision(decision);
    switch (decision) {
        case BidDecisionType::OrderUp: return OrderUpTrumpCandidate(isGoingAlone || mustGoAlone);
        case BidDecisionType::Pass: return PassBidding();
    }
    throw std::out_of_range(Format("bidDecisionDecision: {0}", decision));
}

void BiddingState::PassBidding() {
    Game.SetIsTurnInProgress(false);
    // Raised before the current seat moves on, so that the event names the player who passed.
    Events().PlayerPassBid(CurrentPlayer());
    Game.MutableDealerLogic().UpdateCurrentPlayer();
    if (!HaveAllPlayersBid()) return StartBidDecision();

    DiscardCandidate();
    Fsm.PushState<TrumpDecisionState>();
}

void BiddingState::OrderUpTrumpCandidate(bool isGoingAlone) {
    // Comes before the up card is dealt with: if the dealer is the partner, the hand is emptied
    // here, and the card is then discarded instead of being added to it.
    if (isGoingAlone) GoAlone();

    Round& round = Game.MutableCurrentRound();
    const CardPtr upCard = round.TrumpInfo.Candidate();
    round.SetBidderTeam(CurrentPlayer().Team());

    const bool dealerSitsOut = round.SitsOut(Dealer().Seat());
    if (!dealerSitsOut) DealerHand().AddCard(upCard);
    round.TrumpInfo.ElectTrumpSuit(upCard->Suit);
    Game.MutableDealerLogic().UpdateTrumpPlayer(CurrentPlayer().Seat());
    // Needs both the new trump and the up card in the dealer's hand, so it follows those steps.
    Game.SortHandsAccordingToTrump();
    Events().ElectTrumpByOrderUp(Dealer(), CurrentPlayer(), upCard);

    if (!dealerSitsOut) return AskDealerToDiscard();
    Game.MutableDealerLogic().ChangeStarterPlayerToNextOneClockwise(true);
    Fsm.PushState<TrickState>();
    DiscardCandidate();
}

void BiddingState::AskDealerToDiscard() {
    DealerHand().MakeAllCardsPlayable();
    Dealer().AskForDiscardDecision();
    Events().StartBidTurn(Dealer());  // the last turn of the bidding is the dealer's, whoever ordered up
}

void BiddingState::DiscardCardFromHand(Rank rank, Suit suit, int playerId) {
    RequireTurnInProgress();
    const CardPtr card = DealerHand().GetCard(suit, rank);
    // A wrong player, a card that the dealer does not hold, or a hand already back to its normal
    // size changes nothing.
    if (playerId != Dealer().Id() || !IsDiscardPending() || !card) return;

    Game.SetIsTurnInProgress(false);
    DealerHand().RemoveCard(card);
    Discard(card);
    Game.MutableDealerLogic().ChangeStarterPlayerToNextOneClockwise(false);
    Fsm.PushState<TrickState>();
}

bool BiddingState::HaveAllPlayersBid() const {
    return std::ranges::all_of(Game.CurrentRound().Bids, &BidInfo::HasAskedOrderedUpChoice);
}

bool BiddingState::IsPartnerDealer() const {
    return Game.GetPartner(CurrentPlayer()).Seat() == Dealer().Seat();
}

// A hand is 5 cards, so the up card makes the dealer's 6, and the discard brings it back to 5.
bool BiddingState::IsDiscardPending() const {
    return DealerHand().Size() == Rules::CardsHandAmount + 1;
}

}  // namespace EuchreGame
