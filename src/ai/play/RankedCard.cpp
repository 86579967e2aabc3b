/*
 * Builds the list of scored cards, adds points to its entries and sorts it so that the card to
 * play stands at index 0. Both sorting paths move entries only through one swap test, which rests
 * on the comparison by points.
 */
#include "ai/play/RankedCard.h"

#include <algorithm>
#include <utility>

#include "base/Maths.h"

namespace EuchreGame::Ai {
namespace {

RankedCard& EntryOf(const Card& card, RankedCards& rankedCards) {
    const auto found = std::ranges::find(rankedCards, card, &RankedCard::Card);
    // The list has room for CardsHandAmount entries, so a card may be appended only while there is
    // space.
    return found != rankedCards.end() ? *found : rankedCards.emplace_back(RankedCard{card});
}

bool SwapIfBetter(RankedCard& earlier, RankedCard& later) {
    // Ties do not swap, which is also what ends the inner loop of the sort.
    const bool isBetter = later.CompareTo(earlier) < 0;
    if (isBetter) std::swap(earlier, later);
    return isBetter;
}

}  // namespace

void RankedCard::AddPoints1(float points1, const EuchreGame::Card& card, RankedCards& rankedCards) {
    EntryOf(card, rankedCards).Points1 += points1;
}

void RankedCard::AddPoints2(float points2, const EuchreGame::Card& card, RankedCards& rankedCards) {
    EntryOf(card, rankedCards).Points2 += points2;
}

void RankedCard::AddPoints3(float points3, const EuchreGame::Card& card, RankedCards& rankedCards) {
    EntryOf(card, rankedCards).Points3 += points3;
}

std::partial_ordering RankedCard::CompareTo(const RankedCard& other) const {
    // The operands are reversed: 20 points against 14 compares 14 with 20 and gives less, so more
    // points sort first.
    if (!Approximately(Points1, other.Points1)) return other.Points1 <=> Points1;
    if (!Approximately(Points2, other.Points2)) return other.Points2 <=> Points2;
    return other.Points3 <=> Points3;
}

RankedCards CreateRankedCardsList(const CardGroup& pile) {
    RankedCards rankedCards;
    for (const Card& card : pile) rankedCards.push_back({card});
    return rankedCards;
}

// Spelt out because the order among equals decides which card is played, and must not vary with the library.
void SortRankedCards(RankedCards& rankedCards) {
    // Here ties can change places: with A and B equal and C better, the second swap gives C, B, A.
    if (rankedCards.size() == 3) {
        SwapIfBetter(rankedCards[0], rankedCards[1]);
        SwapIfBetter(rankedCards[0], rankedCards[2]);
        SwapIfBetter(rankedCards[1], rankedCards[2]);
        return;
    }
    // An insertion sort, which keeps ties in order. A list of one entry or none is left alone.
    for (std::size_t next = 1; next < rankedCards.size(); ++next) {
        auto place = next;
        while (place > 0 && SwapIfBetter(rankedCards[place - 1], rankedCards[place])) --place;
    }
}

}  // namespace EuchreGame::Ai
