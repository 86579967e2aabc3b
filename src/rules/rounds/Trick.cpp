/*
 * Collects the cards of one trick in playing order and works out which seat wins. The first turn
 * fixes the leading suit, so the order of `Turns` matters. `EvaluateWinnerSeat` only returns its
 * result: `GetWinnerTeam` stays empty until a caller stores the seat with `SetWinner`.
 */
#include "rules/rounds/Trick.h"

#include <algorithm>
#include <iterator>

#include "base/Errors.h"
#include "base/text/Format.h"
#include "rules/Exceptions.h"
#include "rules/Rules.h"

namespace EuchreGame {
namespace {

const Turn& HighestOfSuit(const std::vector<Turn>& turns, Suit suit) {
    const Turn* best = nullptr;
    for (const Turn& turn : turns) {
        // Ranks are compared only within the printed suit. The comparison is strict, so of two
        // equal ranks the earlier turn would stay.
        if (turn.PlayedCard->Suit == suit && (!best || turn.PlayedCard->Rank > best->PlayedCard->Rank)) best = &turn;
    }
    if (!best) throw InvalidOperation(Format("The trick holds no card of {0}.", suit));
    return *best;
}

}  // namespace

std::string Turn::ToString() const {
    return Format("Player: {0}, {1}", Seat, PlayedCard ? PlayedCard->ToString() : "");
}

void Trick::AddTurn(Turn turn) {
    if (Count() >= Rules::PlayersAmount) throw Exceptions::IncorrectNumberOfTurns(Count());
    // Room for the whole trick is taken at the first turn, so later turns do not move the earlier
    // ones in memory.
    Turns.reserve(Rules::PlayersAmount);
    Turns.push_back(std::move(turn));
}

bool Trick::IsComplete(bool hasLonePlayer) const {
    // With a lone player three turns complete the trick, otherwise four. The count must match
    // exactly, and a turn without a card keeps the trick incomplete.
    return Count() == Rules::PlayersAmount - (hasLonePlayer ? 1 : 0) && std::ranges::all_of(Turns, &Turn::IsValid);
}

ConstCardList Trick::GetCards() const {
    ConstCardList cards;
    cards.reserve(Turns.size());
    std::ranges::transform(Turns, std::back_inserter(cards), &Turn::PlayedCard);
    return cards;
}

ConstCardPtr Trick::GetCardBySeat(Seat seat) const {
    const auto found = std::ranges::find(Turns, seat, &Turn::Seat);
    return found == Turns.end() ? nullptr : found->PlayedCard;
}

ConstCardPtr Trick::GetLeadingCard() const {
    return Turns.empty() ? nullptr : Turns.front().PlayedCard;
}

std::optional<Suit> Trick::GetLeadingSuit() const {
    if (Turns.empty()) return std::nullopt;
    return Turns.front().PlayedCard->Suit;
}

bool Trick::HasSuit(Suit suit) const {
    return std::ranges::any_of(Turns, [suit](const Turn& turn) { return turn.PlayedCard->Suit == suit; });
}

std::optional<TeamType> Trick::GetWinnerTeam() const {
    if (!WinnerSeat) return std::nullopt;
    return TeamTypeHelper::GetTeamOf(*WinnerSeat);
}

Seat Trick::EvaluateWinnerSeat(Suit trumpSuit) const {
    if (Turns.empty()) throw InvalidOperation("Unable to evaluate a trick winner using zero turns.");
    // The outer loop goes over the bowers, so the right one wins wherever it was played. With
    // hearts as trump, a jack of diamonds led and a jack of hearts played second, the first pass
    // already returns the second seat. The left bower must be looked for before the suits are
    // compared, since its printed suit is not trump.
    for (const auto isBower : {&Turn::HasTrumpJack, &Turn::HasExtraTrumpJack}) {
        for (const Turn& turn : Turns) {
            if ((turn.*isBower)(trumpSuit)) return turn.Seat;
        }
    }
    // Reached only without bowers. With spades as trump and none played, a nine of clubs that was
    // led beats an ace of hearts, because only clubs are compared.
    return (HasSuit(trumpSuit) ? GetWinnerByTrumpSuit(trumpSuit) : GetWinnerByLeadingSuit()).Seat;
}

const Turn& Trick::GetWinnerByTrumpSuit(Suit trumpSuit) const {
    return HighestOfSuit(Turns, trumpSuit);
}

const Turn& Trick::GetWinnerByLeadingSuit() const {
    // On an empty trick `value()` throws std::bad_optional_access. Otherwise the led card itself
    // guarantees a match.
    return HighestOfSuit(Turns, GetLeadingSuit().value());
}

std::string Trick::ToString() const {
    return Format("Starter: {0}\n", StarterSeat) + Format("Winner: {0}", WinnerSeat);
}

}  // namespace EuchreGame
