#include "ai/play/RankedCard.h"

#include <algorithm>
#include <utility>

#include "base/Maths.h"

namespace EuchreGame::Ai {
namespace {

RankedCard& EntryOf(const Card& card, RankedCards& cards) {
    const auto found = std::ranges::find(cards, card, &RankedCard::Card);
    return found != cards.end() ? *found : cards.emplace_back(RankedCard{card});
}

bool SwapIfBetter(RankedCard& earlier, RankedCard& later) {
    const bool isBetter = later.CompareTo(earlier) < 0;
    if (isBetter) std::swap(earlier, later);
    return isBetter;
}

}  // namespace

void RankedCard::AddPoints1(float points1, const EuchreGame::Card& card, RankedCards& cards) {
    EntryOf(card, cards).Points1 += points1;
}

void RankedCard::AddPoints2(float points2, const EuchreGame::Card& card, RankedCards& cards) {
    EntryOf(card, cards).Points2 += points2;
}

void RankedCard::AddPoints3(float points3, const EuchreGame::Card& card, RankedCards& cards) {
    EntryOf(card, cards).Points3 += points3;
}

std::partial_ordering RankedCard::CompareTo(const RankedCard& other) const {
    if (!Approximately(Points1, other.Points1)) return other.Points1 <=> Points1;
    if (!Approximately(Points2, other.Points2)) return other.Points2 <=> Points2;
    return other.Points3 <=> Points3;
}

RankedCards CreateRankedCardsList(const CardGroup& pile) {
    RankedCards cards;
    for (const Card& card : pile) cards.push_back({card});
    return cards;
}

// Spelt out because the order among equals decides which card is played, and must not vary with the library.
void SortRankedCards(RankedCards& cards) {
    if (cards.size() == 3) {
        SwapIfBetter(cards[0], cards[1]);
        SwapIfBetter(cards[0], cards[2]);
        SwapIfBetter(cards[1], cards[2]);
        return;
    }
    for (std::size_t next = 1; next < cards.size(); ++next) {
        auto place = next;
        while (place > 0 && SwapIfBetter(cards[place - 1], cards[place])) --place;
    }
}

}  // namespace EuchreGame::Ai
