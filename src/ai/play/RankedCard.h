// A playable card with the points that a strategy has given it, and the order that picks the card to play.
#pragma once

#include <compare>
#include <ranges>

#include <boost/container/static_vector.hpp>

#include "ai/cards/CardGroup.h"
#include "rules/Rules.h"

namespace EuchreGame::Ai {

struct RankedCard;
using RankedCards = boost::container::static_vector<RankedCard, Rules::CardsHandAmount>;

/// `Points1` decides, `Points2` breaks its ties and `Points3` theirs.
struct RankedCard {
    EuchreGame::Card Card;
    float Points1 = 0;
    float Points2 = 0;
    float Points3 = 0;

    /// Each adds to the card's entry, which is appended if the list has none.
    static void AddPoints1(float points1, const EuchreGame::Card& card, RankedCards& rankedCards);
    static void AddPoints2(float points2, const EuchreGame::Card& card, RankedCards& rankedCards);
    static void AddPoints3(float points3, const EuchreGame::Card& card, RankedCards& rankedCards);

    /// The card with more points is the lesser. Nearly equal points tie, so this is no ordering for `std::sort`.
    std::partial_ordering CompareTo(const RankedCard& other) const;
};

/// One entry without points for each card, in the same order.
RankedCards CreateRankedCardsList(const CardGroup& pile);

/// Best first. Equal entries keep their order, except in a list of three.
void SortRankedCards(RankedCards& rankedCards);

/// The entries whose card is one of `wanted`, in the order of the ranked list.
inline auto Among(RankedCards& rankedCards, const CardGroup& wanted) {
    return rankedCards | std::views::filter([&wanted](const RankedCard& entry) { return wanted.Has(entry.Card); });
}

}  // namespace EuchreGame::Ai
