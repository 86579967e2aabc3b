/*
 * Deals a hand when it is entered without a round in progress, and closes the hand when it is
 * entered again after the play or a tie. The flags in `Game` choose between the two, so each path
 * sets or clears them before it does anything else. A deal goes through dealer, candidate, hands
 * and spare cards in that order, and all the cards come out of one shrinking deck. The closing
 * path ends with an event: the next hand is dealt on the next entry.
 */
#include "game/fsm/RoundState.h"

#include <array>
#include <optional>

#include "ai/AiSanityCheck.h"
#include "base/Errors.h"
#include "base/text/Format.h"
#include "game/GameController.h"
#include "game/fsm/BiddingState.h"
#include "rules/Rules.h"
#include "rules/hooks/Wiring.h"

namespace EuchreGame {
namespace {

// After this many new deals the last one stands, even if the check would still refuse it.
constexpr int MaxRedeals = 10;

void AssertCardCount(std::string_view complaint, int expected, int count) {
    if (count != expected)
        throw InvalidOperation(Format("{0}It should be {1} instead {2}", complaint, expected, count));
}

}  // namespace

void RoundState::OnEnterState() {
    NoteEntry("[STATES]:Entering Round State");
    Game.SetIsTurnInProgress(true);
    RequireGameInProgress();

    if (Game.IsRoundInProgress()) {
        // Only a resumed game comes here while shuffling. Its deal is not shown again.
        return Game.IsRoundInShufflingState() ? Fsm.PushState<BiddingState>() : FinishRound();
    }
    // This looks at the history before StartNewRound adds the new round to it.
    if (const ConstRoundPtr last = Game.History().GetCurrentRound(); last && last->IsComplete()) Game.ShuffleDeckUp();
    StartNewRound();
}

// The round is made first, because the dealer and the candidate are stored in it. The candidate
// comes before the hands, because SetupCustomHand reads its suit.
void RoundState::StartNewRound() {
    Game.SetIsRoundInProgress(true);
    Game.MutableHistory().MakeNewRound(Game.Players());
    if (!Game.Deck()) Game.ShuffleDeckUp();

    DecideDealer();
    DecideTrumpCandidate();
    DistributeInitialCards();
    DiscardSparingCards();
    DispatchShuffle();
    Events().StartNewRound(Game);
}

void RoundState::DecideDealer() {
    DealerLogic& seats = Game.MutableDealerLogic();
    // The new round is already in the history, so the hand just played is the previous one. The
    // first hand has none, and passes two empty values.
    if (const ConstRoundPtr previous = Game.History().GetPreviousRound()) {
        seats.DecideDealer(previous->Dealer, previous->IsTie);
    } else {
        seats.DecideDealer(std::nullopt, std::nullopt);
    }
    Game.MutableCurrentRound().SetDealer(seats.DealerSeat);
    Events().DecideDealer(seats.GetDealer());
}

void RoundState::DecideTrumpCandidate() {
    const CardPtr candidate = Deck().GetRandomCardAndRemove(DummyCardPlay(true));
    Game.MutableCurrentRound().TrumpInfo.SetCandidate(candidate);
    Events().DecideTrumpCandidate(candidate);
}

void RoundState::DistributeInitialCards() {
    DistributeCards();
    // The check comes first, so that it also sees the deal that stands: it counts the deals that it lets through.
    for (int redeals = 0; Ai::AiSanityCheck::MustDealAgain(Game) && redeals < MaxRedeals; ++redeals) {
        Game.ShuffleDeckUp();
        // The candidate stays the same through every new deal, so it has to leave the reshuffled
        // deck, or a seat could be dealt it too.
        Deck().RemoveCard(Game.CurrentRound().TrumpInfo.Candidate());
        DistributeCards();
    }
}

// Needs empty hands, since only the cards given here are counted: a hand that already held two
// would leave the total two short, and the check would throw.
void RoundState::DistributeCards() {
    // Jacks set up in advance count as given. With two of them the bottom hand is filled up with
    // three more cards.
    int given = Game.Configs().BottomHasTrumpJacks ? SetupCustomHand() : 0;
    for (const HandPtr& hand : Game.MutableHands()) {
        for (; hand->Size() < Rules::CardsHandAmount; ++given) {
            hand->AddCard(Deck().GetRandomCardAndRemove(DummyCardPlay(hand->Seat, hand->Size())));
        }
        hand->GroupAndSort();
        Events().DistributeHand(Game.GetPlayer(hand->Seat), hand);
    }
    AssertCardCount("Wrong number of cards have been given to players.", Rules::TotalDistributedCards, given);
}

int RoundState::SetupCustomHand() {
    const Suit up = Game.CurrentRound().TrumpInfo.CandidateSuit;
    const bool isRed = up == Suit::Diamonds || up == Suit::Hearts;

    int given = 0;
    for (const Suit suit : isRed ? std::array{Suit::Diamonds, Suit::Hearts} : std::array{Suit::Spades, Suit::Clubs}) {
        // A jack that is itself the candidate has left the deck already. With the jack of hearts
        // turned up, only the jack of diamonds is given, and the result is 1.
        if (const CardPtr jack = Deck().GetCard(suit, Rank::Jack)) {
            Deck().RemoveCard(jack);
            Game.MutableHand(Seat::Bottom).AddCard(jack);
            ++given;
        }
    }
    return given;
}

void RoundState::DiscardSparingCards() {
    // The size is taken once, because the deck shrinks in the loop: compared with the live size,
    // three cards would end it after two.
    const int count = Deck().Size();
    for (int i = 0; i < count; ++i) {
        const CardPtr card = Deck().GetRandomCardAndRemove();
        Wired<ITableHooks>().SetCardViewable(card, false);
        Discard(card, false);
    }
    AssertCardCount("Wrong number of sparing cards have been discarded. ", Rules::TotalSparingCards, count);
}

void RoundState::DispatchShuffle() {
    Game.SetIsRoundInShufflingState(true);
    const Round& round = Game.CurrentRound();
    // The current round is already in the history, so a size of 1 means the first hand.
    const bool isFirstHand = Game.History().Size() == 1;
    GameController::Instance()->ShuffleCardsAndMoveToBiddingState(
        {round.Dealer, Game.GetHand(Seat::Bottom).Cards(), round.TrumpInfo.Candidate()}, isFirstHand);
}

void RoundState::FinishRound() {
    Game.SetIsRoundInProgress(false);
    if (Game.CurrentRound().IsTie) return HandleTiedRound();
    HandleRoundClosure();
}

void RoundState::HandleTiedRound() {
    Game.MutableDealerLogic().ChangeStarterPlayerToNextOneClockwise(true);
    Game.ShuffleDeckUp();
    Events().TieRound();
}

void RoundState::HandleRoundClosure() {
    Game.MutableCurrentRound().DecideRoundWinner();
    // The last hand of a game is announced by FinishGame alone, without FinishRound.
    if (Game.IsComplete()) return Events().FinishGame(Game);
    Game.ShuffleDeckUp();
    Events().FinishRound(Game);
}

}  // namespace EuchreGame
