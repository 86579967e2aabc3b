#include "game/data/StoredGame.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "base/text/Format.h"
#include "game/data/StoredRecord.h"
#include "game/fsm/EuchreFsm.h"
#include "rules/Rules.h"

namespace EuchreGame {
namespace {

using std::ranges::all_of;

bool IsSoundCard(const ConstCardPtr& card) {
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

bool IsSoundTrick(const ConstTrickPtr& trick) {
    return trick && trick->Count() <= Rules::PlayersAmount && IsNamed(trick->StarterSeat.value_or(Seat::Bottom)) &&
           IsNamed(trick->WinnerSeat.value_or(Seat::Bottom)) &&
           all_of(trick->Turns, [](const Turn& turn) { return IsNamed(turn.Seat) && IsSoundCard(turn.PlayedCard); });
}

bool IsSoundScore(int points) {
    return points >= 0 && points <= Rules::MaxScore;
}

bool IsSoundRound(const ConstRoundPtr& round) {
    return round && IsSoundScore(round->BiddersScore) && IsSoundScore(round->DefendersScore) &&
           CoversSeats(round->Bids, [](const BidInfo& bid) { return &bid; }) && IsNamed(round->Dealer) &&
           IsSoundCard(round->TrumpInfo.Candidate()) && IsNamed(round->TrumpInfo.CandidateSuit) &&
           IsNamed(round->TrumpInfo.Trump) && all_of(round->Discard, IsSoundCard) &&
           round->TrickCount() <= Rules::CardsHandAmount && all_of(round->Tricks(), IsSoundTrick);
}

bool HasSoundHands(const Game& game) {
    return CoversSeats(game.Hands(), [](const ConstHandPtr& hand) { return hand.get(); }) &&
           all_of(game.Hands(), [](const ConstHandPtr& hand) { return all_of(hand->Cards(), IsSoundCard); });
}

bool HasSoundSeats(const Game& game) {
    const DealerLogic& seats = game.DealerLogic();
    return all_of(std::array{seats.StarterSeat, seats.CurrentSeat, seats.TrumpSeat, seats.DealerSeat}, IsNamed<Seat>);
}

bool HasRounds(const Game& game) {
    return game.History().Size() > 0;
}

bool IsScored(const ConstRoundPtr& round) {
    return round->BiddersScore > 0 || round->DefendersScore > 0;
}

/// A seat that was asked, about the up card or about trump, has answered, and each trick but the one in play has been
/// won. A round that has points knows who bid and who won it, since its score counts on both, and was not dealt again.
bool HasWhatItsPlaySoFarDecided(const ConstRoundPtr& round) {
    const auto tricks = round->Tricks();
    const auto hasAnswered = [](const BidInfo& bid) {
        return (!bid.HasAskedOrderedUpChoice || bid.BidDecision) && (!bid.HasAskedTrumpChoice || bid.TrumpDecision);
    };
    return all_of(round->Bids, hasAnswered) &&
           all_of(tricks, [](const ConstTrickPtr& trick) { return trick->StarterSeat.has_value(); }) &&
           std::all_of(tricks.begin(), tricks.end() - std::min<std::ptrdiff_t>(1, std::ssize(tricks)),
                       [](const ConstTrickPtr& trick) { return trick->WinnerSeat.has_value(); }) &&
           (!IsScored(round) || (round->Bidders && round->Winner && !round->IsTie));
}

/// A round that has been played out, other than a misdeal, has all its tricks, and what its end decided.
bool IsPlayedOut(const ConstRoundPtr& round) {
    return round->IsTie ||
           (round->Bidders && round->Winner && round->IsComplete() &&
            all_of(round->Tricks(), [](const ConstTrickPtr& trick) { return trick->WinnerSeat.has_value(); }));
}

/// A round that has been played out has the winner and the points that its tricks give it.
bool ScoresAsItsTricksGive(const ConstRoundPtr& round) {
    if (round->IsTie || !round->Bidders || !round->IsComplete()) return true;
    const int us = round->GetTrickAmountForTeam(TeamType::Us);
    const int them = round->GetTrickAmountForTeam(TeamType::Them);
    const int bidderTricks = round->GetTrickAmountForTeam(*round->Bidders);
    const bool isAlone = round->IsTeamGoingAlone(*round->Bidders);
    return round->Winner == (us > them ? TeamType::Us : TeamType::Them) &&
           round->BiddersScore == Rules::GetScoreForBidderTeam(bidderTricks, isAlone) &&
           round->DefendersScore == Rules::GetScoreForDefenderTeam(bidderTricks, isAlone);
}

/// Every round before the last has been played out, and so has the last once it has points, since its points come as
/// its play ends, with what its tricks give. Only a game that has ended may have ended its last round sooner, or with
/// other points, as the developer's finish does.
bool HasSoundRounds(const Game& game) {
    const auto rounds = game.History().Rounds();
    if (!all_of(rounds, IsSoundRound) || !all_of(rounds, HasWhatItsPlaySoFarDecided)) return false;
    if (rounds.empty()) return true;
    if (!std::all_of(rounds.begin(), rounds.end() - 1, IsPlayedOut)) return false;
    if (!game.IsGameInProgress()) return true;
    const bool isLastScored = IsScored(rounds.back());
    return std::all_of(rounds.begin(), rounds.end() - (isLastScored ? 0 : 1),
                       [](const ConstRoundPtr& round) { return IsPlayedOut(round) && ScoresAsItsTricksGive(round); });
}

int CardsPlayedBy(Seat seat, const Round& round) {
    int count = 0;
    for (const ConstTrickPtr& trick : round.Tricks())
        count += static_cast<int>(std::ranges::count(trick->Turns, seat, &Turn::Seat));
    return count;
}

/// Every seat that takes part has a card for each trick to come, and the seat whose turn it is has yet to play.
bool CanFinishItsRound(const Game& game) {
    const Round& round = game.CurrentRound();
    const auto& state = game.CurrentStateId();
    if (!game.IsRoundInProgress()) return state == EuchreFsm::RoundStateDataCacheName;
    if (std::ranges::count(round.Bids, true, &BidInfo::IsAlone) > 1) return false;

    const int tricks = round.TrickCount();
    return all_of(game.Hands(), [&](const ConstHandPtr& hand) {
        const int played = CardsPlayedBy(hand->Seat, round);
        if (round.SitsOut(hand->Seat)) return played == 0;
        const bool isItsTurn =
            state == EuchreFsm::TurnStateDataCacheName && hand->Seat == game.DealerLogic().CurrentSeat;
        const bool mayDiscard =
            state == EuchreFsm::BiddingStateDataCacheName && round.Bidders && hand->Seat == round.Dealer;
        const int extra = hand->Size() + played - Rules::CardsHandAmount;
        return (extra == 0 || (extra == 1 && mayDiscard)) && (played == tricks - 1 || (played == tricks && !isItsTurn));
    });
}

bool CanEnterItsState(const Game& game) {
    const Round& round = game.CurrentRound();
    const auto& state = game.CurrentStateId();
    if (state == EuchreFsm::RoundStateDataCacheName) {
        return !game.IsRoundInProgress() || game.IsRoundInShufflingState() || round.IsTie || round.Bidders;
    }
    if (state == EuchreFsm::TrumpDecisionDataCacheName) return !game.IsTurnInProgress();
    if (state == EuchreFsm::TrickStateDataCacheName) {
        return round.Bidders && (!game.IsTrickInProgress() || round.TrickCount() > 0);
    }
    if (state == EuchreFsm::TurnStateDataCacheName) {
        return round.Bidders && game.IsTrickInProgress() && round.TrickCount() > 0;
    }
    return state == EuchreFsm::BiddingStateDataCacheName;
}

/// In a round in progress each of the 24 cards is in one place: a hand, a trick or the discard pile. The up card is
/// one of those, or, while the first round of bidding lasts, it is only turned up.
std::optional<std::string> FindMisplacedCard(const Game& game) {
    if (!game.IsRoundInProgress()) return std::nullopt;
    const Round& round = game.CurrentRound();

    std::map<std::pair<Suit, Rank>, int> counts;
    const auto count = [&counts](const ConstCardList& cards) {
        for (const ConstCardPtr& card : cards) ++counts[{card->Suit, card->Rank}];
    };
    for (const ConstHandPtr& hand : game.Hands()) count(hand->Cards());
    count(round.GetCards());
    count(round.Discard);
    const Card& up = *round.TrumpInfo.Candidate();
    if (!counts.contains({up.Suit, up.Rank})) count({round.TrumpInfo.Candidate()});

    for (const CardPtr& card : PileHelper::GetAllCards()) {
        const int found = counts[{card->Suit, card->Rank}];
        if (found != 1) {
            const std::string where = found == 0 ? "missing from" : Format("there {0} times in", found);
            return Format("The card {0} is {1} the round in progress.", card->ToString(), where);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindDamage(const Game& game) {
    // In this order: each check may count on the parts that those before it have found.
    const struct {
        bool (*passes)(const Game&);
        std::string_view failure;
    } checks[] = {
        {HasSoundHands, "The hands are not one for each seat in seat order, or hold a card that is none."},
        {HasSoundSeats, "A seat of the dealer's record is none."},
        {HasRounds, "It has no round."},
        {HasSoundRounds,
         "A round has a score, a bid, a card or a trick that makes no sense, or lacks what its play has decided."},
        {CanEnterItsState, "Its state cannot be entered at this point of its round."},
        {CanFinishItsRound, "A seat has too many or too few cards, or has played too often, to finish the round."},
    };
    for (const auto& check : checks) {
        if (!check.passes(game)) return std::string(check.failure);
    }
    return FindMisplacedCard(game);
}

}  // namespace EuchreGame
