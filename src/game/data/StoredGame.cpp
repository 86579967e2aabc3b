#include "game/data/StoredGame.h"

#include <algorithm>
#include <array>

#include "game/data/StoredRecord.h"
#include "game/fsm/EuchreFsm.h"
#include "rules/Rules.h"

namespace EuchreGame {
namespace {

using std::ranges::all_of;

bool IsSoundCard(const CardPtr& card) {
    return card && IsNamed(card->Suit) && IsNamed(card->Rank);
}

/// One for each seat, in seat order.
bool CoversSeats(const auto& items, auto recordOf) {
    if (items.size() != Rules::PlayersAmount) return false;
    return all_of(EnumValues<Seat>, [&](Seat seat) {
        const int id = static_cast<int>(seat);
        const auto* record = recordOf(items[id]);
        return record && record->Seat == seat && record->Id == id;
    });
}

bool IsSoundTrick(const TrickPtr& trick) {
    return trick && trick->Count() <= Rules::PlayersAmount && IsNamed(trick->StarterSeat.value_or(Seat::Bottom)) &&
           IsNamed(trick->WinnerSeat.value_or(Seat::Bottom)) &&
           all_of(trick->Turns, [](const Turn& turn) { return IsNamed(turn.Seat) && IsSoundCard(turn.PlayedCard); });
}

bool IsSoundRound(const RoundPtr& round) {
    return round && CoversSeats(round->Bids, [](const BidInfo& bid) { return &bid; }) && IsNamed(round->Dealer) &&
           IsSoundCard(round->TrumpInfo.Candidate) && IsNamed(round->TrumpInfo.CandidateSuit) &&
           IsNamed(round->TrumpInfo.Trump) && all_of(round->Discard, IsSoundCard) &&
           round->Tricks.size() <= Rules::CardsHandAmount && all_of(round->Tricks, IsSoundTrick);
}

bool HasSoundHands(const Game& game) {
    return CoversSeats(game.Hands(), [](const HandPtr& hand) { return hand.get(); }) &&
           all_of(game.Hands(), [](const HandPtr& hand) { return all_of(hand->Cards, IsSoundCard); });
}

bool HasSoundSeats(const DealerLogic& seats) {
    return all_of(std::array{seats.StarterSeat, seats.CurrentSeat, seats.TrumpSeat, seats.DealerSeat}, IsNamed<Seat>);
}

bool CanEnterItsState(const Game& game) {
    const Round& round = game.CurrentRound();
    const auto& state = game.CurrentStateId();
    if (state == EuchreFsm::RoundStateDataCacheName) {
        return !game.IsRoundInProgress() || game.IsRoundInShufflingState() || round.IsTie || round.Bidders;
    }
    if (state == EuchreFsm::TrumpDecisionDataCacheName) return !game.IsTurnInProgress();
    if (state == EuchreFsm::TrickStateDataCacheName) {
        return round.Bidders && (!game.IsTrickInProgress() || !round.Tricks.empty());
    }
    if (state == EuchreFsm::TurnStateDataCacheName) return round.Bidders && !round.Tricks.empty();
    return state == EuchreFsm::BiddingStateDataCacheName;
}

}  // namespace

bool IsSoundGame(const Game& game) {
    const auto& rounds = game.History().Rounds;
    return HasSoundHands(game) && HasSoundSeats(game.DealerLogic()) && !rounds.empty() &&
           all_of(rounds, IsSoundRound) && CanEnterItsState(game);
}

}  // namespace EuchreGame
