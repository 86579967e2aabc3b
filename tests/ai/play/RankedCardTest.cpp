/*
 * Checks how scored cards are compared and sorted: higher keys go first, and the order among equal
 * entries depends on how many there are.
 */
#include <vector>

#include <gtest/gtest.h>

#include "ai/Position.h"
#include "ai/play/RankedCard.h"

namespace EuchreGame::Ai {
namespace {

TEST(RankedCard, NearlyEqualPointsLeaveItToTheNextKey) {
    const RankedCard first{{}, 2, 0, 5};
    EXPECT_TRUE(first.CompareTo({{}, 2.000001f, 0, 1}) < 0);
    // The middle key decides before the last one, so 1 beats 0 although 5 stands against 0.
    EXPECT_TRUE(first.CompareTo({{}, 2, 1, 0}) > 0);
}

// Points 1, 1, 2 give JS TS 9S, with the tied pair swapped, whereas 1, 2, 2 keeps its pair in
// order.
TEST(RankedCard, EqualEntriesKeepTheirOrderExceptAmongThree) {
    const struct {
        std::vector<float> Points;
        std::string_view Sorted;
    } cases[] = {
        {{1, 1}, "9S TS"},       {{1, 1, 2}, "JS TS 9S"},       {{1, 1, 1}, "9S TS JS"},
        {{1, 2, 2}, "TS JS 9S"}, {{1, 1, 2, 2}, "JS QS 9S TS"}, {{0, 3, 1, 3, 1}, "TS QS JS KS 9S"},
    };
    for (const auto& c : cases) {
        RankedCards cards;
        for (const float points : c.Points) {
            RankedCard::AddPoints1(points, {Suit::Spades, RankHelper::GetAllRanks()[cards.size()]}, cards);
        }
        SortRankedCards(cards);
        EXPECT_EQ(Join(" ", cards | std::views::transform(&RankedCard::Card)), c.Sorted);
    }
}

}  // namespace
}  // namespace EuchreGame::Ai
