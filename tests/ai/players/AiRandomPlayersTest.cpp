/*
 * Draws trump calls from the random players many times over and compares the set of calls that
 * turned up with the set each player may make.
 */
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ai/players/AiRandomPlayers.h"
#include "base/Random.h"
#include "support/QuietTable.h"

namespace EuchreGame::Ai {
namespace {

using enum TrumpDecisionType;
using testing::ElementsAre;

// The fixed seed makes the 100 draws repeatable, and the set drops duplicates and sorts by enum
// value, so the expected calls must be listed in enum order.
template <class Player>
std::set<TrumpDecisionType> CallsWithStickTheDealer(Seat seat) {
    Random::Seed(1);
    QuietTable table(Seat::Right, "9H");
    table.Settings->StickToTheDealer = true;
    const Player player(table.Game, table.Game.GetPlayer(seat));
    std::set<TrumpDecisionType> calls;
    for (int i = 0; i < 100; ++i) calls.insert(player.AnaliseTrumpToChoose().DecisionType);
    return calls;
}

TEST(AiRandomPlayers, NeverNameTheUpSuitAndOnlyTheLawlessOnePassesWhenStuck) {
    EXPECT_THAT(CallsWithStickTheDealer<AiFullRandom>(Seat::Right), ElementsAre(Diamonds, Clubs, Spades, Pass));
    EXPECT_THAT(CallsWithStickTheDealer<AiRandomWithPlayableCards>(Seat::Right), ElementsAre(Diamonds, Clubs, Spades));
    EXPECT_THAT(CallsWithStickTheDealer<AiPassWithPlayableCards>(Seat::Right), ElementsAre(Diamonds, Clubs, Spades));
    // Top is not the stuck seat, so this player is free to pass every time.
    EXPECT_THAT(CallsWithStickTheDealer<AiPassWithPlayableCards>(Seat::Top), ElementsAre(Pass));
}

}  // namespace
}  // namespace EuchreGame::Ai
