/*
 * Checks the limits placed on the computer's bids and the rule that deals again when the user has
 * been dealt badly.
 */
#include <gtest/gtest.h>

#include "ai/AiSanityCheck.h"
#include "ai/Position.h"

namespace EuchreGame::Ai {
namespace {

TEST(AiSanityCheck, RefusesThinBids) {
    // Hearts are trump, so JD counts as one. Three trumps are not enough by themselves: JH 9H TH
    // is refused while QH KH AH passes. Only both bowers with a third trump may go alone.
    const struct {
        std::string_view Hand;
        bool CanOrderUp, CanGoAlone;
    } cases[] = {
        {"AC AS AD", false, false},   {"JH 9H AS", false, false}, {"JH QH AS", true, false},
        {"QH KH AS", false, false},   {"QH KH AH", true, false},  {"JH 9H TH", false, false},
        {"9H TH QH KH", true, false}, {"JH JD AS", true, false},  {"JH JD 9H", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AiSanityCheck::CanOrderUp(GroupOf(c.Hand), Suit::Hearts), c.CanOrderUp) << c.Hand;
        EXPECT_EQ(AiSanityCheck::CanGoAlone(GroupOf(c.Hand), Suit::Hearts), c.CanGoAlone) << c.Hand;
    }
}

TEST(AiSanityCheck, AnUnkindDealProtectsTheNextTwo) {
    const struct {
        std::string_view User, Rival;
        bool IsRedealt;
        int WeakHandCount, BowersCount;
    } deals[] = {
        {"9C TC", "JC JS", false, 0, 0},   {"9C TC 9S", "JH", false, 2, 0}, {"9C TC", "JH JD", true, 2, 0},
        {"9C", "JH JD", false, 1, 2},      {"AC", "JH JD", true, 1, 2},     {"AC", "JD", false, 0, 1},
        {"9C TC 9S", "JH JD", true, 3, 1}, {"AC", "JD", false, 2, 0},
    };
    // One table serves all rows, so the counters carry over and the order of the rows matters. An
    // accepted deal takes one off, a redeal does not: the weak count stands at 2 after the second
    // row, stays 2 through the redeal, then falls to 1. The last row likewise turns 3 and 1 into 2
    // and 0.
    QuietTable table(Seat::Right, "9H");
    for (const auto& deal : deals) {
        SCOPED_TRACE(&deal - deals);
        table.Give(Seat::Bottom, deal.User);
        table.Give(Seat::Right, deal.Rival);
        EXPECT_EQ(AiSanityCheck::MustDealAgain(table.Game), deal.IsRedealt);
        EXPECT_EQ(table.Game.GoingUnderCount, deal.WeakHandCount);
        EXPECT_EQ(table.Game.OpponentDoubleJackCount, deal.BowersCount);
    }
}

}  // namespace
}  // namespace EuchreGame::Ai
