/*
 * Turns a written deal into cards by seat and checks that it is whole. Parse reads line by line
 * and carries three things from one line to the next: the current seat, the next free place in its
 * hand, and whether a trump card is due. Unknown letters fall back to a default, so IsPlayable
 * must judge the result.
 */
#include "debug/game/DealScript.h"

#include <set>
#include <stdexcept>
#include <utility>

#include "base/text/Format.h"
#include "base/text/Strings.h"

namespace EuchreGame {
namespace {

template <class Value>
using Word = std::pair<std::string_view, Value>;

constexpr Word<Rank> RankLetters[] = {
    {"n", Rank::Nine}, {"t", Rank::Ten}, {"j", Rank::Jack}, {"q", Rank::Queen}, {"k", Rank::King},
};
constexpr Word<Suit> SuitLetters[] = {{"c", Suit::Clubs}, {"h", Suit::Hearts}, {"d", Suit::Diamonds}};
constexpr Word<Seat> SeatNames[] = {
    {"bottom", Seat::Bottom},
    {"left", Seat::Left},
    {"right", Seat::Right},
    {"top", Seat::Top},
};

template <class Value, std::size_t Count>
Value Meaning(const Word<Value> (&words)[Count], std::string_view text, Value otherwise) {
    // The match is exact, so a capital "J" finds nothing and yields the fallback.
    for (const auto& [word, value] : words) {
        if (word == text) return value;
    }
    return otherwise;
}

Card ParseCard(std::string_view line) {
    const auto parts = Split(line, ' ');
    if (parts.size() < 2) throw std::out_of_range(Format("The scripted card \"{0}\" has no suit.", line));
    return {Meaning(SuitLetters, Trim(parts[1]), Suit::Spades), Meaning(RankLetters, Trim(parts[0]), Rank::Ace)};
}

std::optional<Seat> SeatNamedIn(std::string_view line) {
    for (const auto& [name, seat] : SeatNames) {
        if (Contains(line, name)) return seat;
    }
    return std::nullopt;
}

}  // namespace

DealScript DealScript::Parse(std::string_view text) {
    DealScript script;
    Seat currentSeat = Seat::Bottom;
    int place = 0;
    bool isTrumpNext = false;
    for (const std::string& line : Split(text, '\n')) {
        if (Contains(line, "-")) break;
        if (IsBlank(line)) continue;

        // Reading the flag also clears it, so one card line goes to the trump. Blank lines are
        // skipped earlier and do not use it up.
        if (std::exchange(isTrumpNext, false)) {
            script.trumpCard = ParseCard(line);
        } else if (Contains(line, "trump")) {
            isTrumpNext = true;
        } else if (const auto seat = SeatNamedIn(line)) {
            currentSeat = *seat;
            // Naming a seat again starts at its first place, and new cards overwrite the old ones
            // there.
            place = 0;
        } else if (place < Rules::CardsHandAmount) {
            // Cards that come before any seat's name go to the bottom seat.
            script.roundDummy[currentSeat][place++] = ParseCard(line);
        } else {
            throw std::out_of_range(Format("The script gives the {0} seat too many cards.", currentSeat));
        }
    }
    return script;
}

bool DealScript::IsPlayable() const {
    std::set<std::pair<Suit, Rank>> distinct;
    const auto count = [&distinct](std::optional<Card> card) {
        if (card) distinct.emplace(card->Suit, card->Rank);
    };
    count(trumpCard);
    for (const auto& [seat, hand] : roundDummy) {
        for (const auto card : hand) count(card);
    }
    // Four hands of five and the up card make 21. A missing card is not counted and a duplicate
    // collapses in the set, so either leaves at most 20.
    return distinct.size() == 1 + EnumValues<Seat>.size() * Rules::CardsHandAmount;
}

}  // namespace EuchreGame
