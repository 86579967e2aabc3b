/*
 * Asks one seat after another to name a trump suit. Each question ends the call, and the answer
 * comes back through ExecuteTrumpDecision, which records it in the seat's bid. A pass moves on to
 * the next seat, or ends the round as a tie once all have been asked. A named suit settles trump
 * and leads to the first trick.
 */
#include "game/fsm/TrumpDecisionState.h"

#include <algorithm>
#include <stdexcept>

#include "base/text/Format.h"
#include "game/fsm/RoundState.h"
#include "game/fsm/TrickState.h"
#include "rules/Exceptions.h"

namespace EuchreGame {
namespace {

// A pass names no suit and throws, so the caller has to deal with it first. The throw after the
// switch is reached only by a value outside the enumeration.
Suit ConvertTrumpDecisionIntoSuit(TrumpDecisionType decision) {
    switch (decision) {
        case TrumpDecisionType::Diamonds: return Suit::Diamonds;
        case TrumpDecisionType::Hearts: return Suit::Hearts;
        case TrumpDecisionType::Clubs: return Suit::Clubs;
        case TrumpDecisionType::Spades: return Suit::Spades;
        case TrumpDecisionType::Pass:
            throw std::invalid_argument("Wrong conversion parameter. Cant convert pass turn into suit.");
    }
    throw std::out_of_range(Format("trumpDecision: {0}", decision));
}

}  // namespace

void TrumpDecisionState::OnEnterState() {
    NoteEntry("[STATES]:Entering Trump Decision State");
    StartTrumpDecision();
}

void TrumpDecisionState::StartTrumpDecision() {
    RequireGameInProgress();
    // ExecuteTrumpDecision clears this flag before a pass leads back here for the next seat.
    if (Game.IsTurnInProgress()) throw Exceptions::TurnAlreadyInProgressException();
    CurrentPlayer().AskForTrumpDecision();
    Events().StartTrumpDecision(CurrentPlayer());
}

void TrumpDecisionState::ExecuteTrumpDecision(TrumpDecisionType decision, bool isGoingAlone, int playerId) {
    RequireGameInProgress();
    if (playerId != CurrentPlayer().Id()) return;

    Game.SetIsTurnInProgress(false);
    // Recorded before the pass is handled, because HaveAllPlayersPassedTrumpChoice reads the same
    // bids.
    Game.MutableCurrentRound().GetBid(playerId).SetTrumpDecision(decision);
    if (decision == TrumpDecisionType::Pass) return PassTrumpDecision();
    ElectTrumpByPlayerChoice(decision, isGoingAlone);
}

void TrumpDecisionState::PassTrumpDecision() {
    Events().PassTrumpDecision(CurrentPlayer());
    if (HaveAllPlayersPassedTrumpChoice()) {
        // RoundState reads the tie as it is entered, to tell a passed-out hand from one to be
        // scored, so it is set before the push.
        Game.MutableCurrentRound().SetTie(true);
        Fsm.PushState<RoundState>();
    } else {
        Game.MutableDealerLogic().UpdateCurrentPlayer();
        StartTrumpDecision();
    }
}

bool TrumpDecisionState::HaveAllPlayersPassedTrumpChoice() const {
    // Having been asked is enough to count as a pass here: a seat that names a suit leaves this
    // state and never gets to this check.
    return std::ranges::all_of(Game.CurrentRound().Bids, &BidInfo::HasAskedTrumpChoice);
}

void TrumpDecisionState::ElectTrumpByPlayerChoice(TrumpDecisionType decision, bool isGoingAlone) {
    const Suit suit = ConvertTrumpDecisionIntoSuit(decision);
    Game.MutableCurrentRound().TrumpInfo.ElectTrumpSuit(suit);
    Game.MutableDealerLogic().UpdateTrumpPlayer(CurrentPlayer().Seat());
    Game.SortHandsAccordingToTrump();
    if (isGoingAlone) GoAlone();
    Game.MutableCurrentRound().SetBidderTeam(CurrentPlayer().Team());
    Events().ElectTrumpByChoice(suit, CurrentPlayer());

    // TrickState opens the first trick with the starter seat, so the starter is settled before the
    // push.
    Game.MutableDealerLogic().ChangeStarterPlayerToNextOneClockwise(false);
    Fsm.PushState<TrickState>();
}

}  // namespace EuchreGame
