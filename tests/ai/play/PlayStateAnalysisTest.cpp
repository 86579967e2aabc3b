/*
 * Checks what the analysis derives from a table position. A Position is built from a contract, the
 * cards played so far in order and the hand at Bottom, and its Analysis() then tells void suits,
 * thrown-away cards, bosses and trick counts. Hearts are trump in these positions, which makes JH
 * the highest card and JD the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ai/Position.h"
#include "ai/play/PlayStateAnalysis.h"
#include "support/EngineTest.h"

namespace EuchreGame::Ai {
namespace {

using testing::ElementsAre;

TEST(PlayStateAnalysis, TheLeftBowerIsATrumpWhenVoidsAreRead) {
    // JD on a led AD does not follow diamonds, so Left is void in them; being a trump, it is no
    // slough.
    const Position thrown({Seat::Bottom}, "AD JD", "9C TC QC KC AC");
    EXPECT_THAT(thrown.Analysis().VoidedSuitsBySeat[Seat::Left], ElementsAre(Suit::Diamonds));
    EXPECT_TRUE(thrown.Analysis().SloughedCardsBySeat[Seat::Left].IsEmpty());

    // With JD led, hearts are asked for: AD shows the void and is itself the slough.
    const Position led({Seat::Bottom}, "JD AD", "9C TC QC KC AC");
    EXPECT_THAT(led.Analysis().VoidedSuitsBySeat[Seat::Left], ElementsAre(Suit::Hearts));
    EXPECT_EQ(TextOf(led.Analysis().SloughedCardsBySeat[Seat::Left]), "AD");
}

TEST(PlayStateAnalysis, OnlyFinishedTricksAndATurnedDownCardAreOutOfPlay) {
    const auto bosses = [](const Contract& contract, std::string_view played, std::string_view hand) {
        const Position position(contract, played, hand);
        return TextOf(position.Analysis().TrumpBosses + position.Analysis().BossCardsNotTrump);
    };
    EXPECT_EQ(bosses({Seat::Bottom}, "AS 9S TS JS", "KS QS AH JD"), "QS KS");
    // AS lies in the unfinished trick and still counts as in play, so KS is no boss yet.
    EXPECT_EQ(bosses({Seat::Bottom}, "AS", "KS QS 9C AH JD"), "");
    EXPECT_EQ(bosses({.Bidder = Seat::Bottom, .UpCard = "JD"}, "", "9C TC QH AH JH"), "JH AH");
    // An up card of the trump suit was not turned down, so JH may still beat JD.
    EXPECT_EQ(bosses({.Bidder = Seat::Bottom, .UpCard = "JH"}, "", "9C TC QH AH JD"), "");
}

TEST(PlayStateAnalysis, ALoneHandHasTricksOfThree) {
    const Position later({Seat::Bottom, true}, "AS 9S TS AC 9C TC", "QH KH JH");
    EXPECT_EQ(later.Analysis().DiscardedCards.Size(), 6);
    EXPECT_EQ(later.Analysis().TricksByTeam[TeamType::Us], 2);
    EXPECT_EQ(later.Analysis().TrickCount, 3);

    EXPECT_TRUE(Position({Seat::Left, true}, "AS 9S", "9C TC QC KC AC").Analysis().IsLastPlayer);
    // The seat that sits out keeps its place in the order: one card has been played, yet Bottom is
    // third.
    EXPECT_TRUE(Position({Seat::Right, true}, "AS", "9C TC QC KC AC").Analysis().IsThirdPlayer);
}

using PlayStateAnalysisLog = EngineTest;

TEST_F(PlayStateAnalysisLog, ABadPositionIsReportedAndTheFirstCardPlayed) {
    Position position({Seat::Bottom}, "", "9C AS TS QH JH");
    position.MutablePlayer().SetOrderOfPlayerInThisTurn(7);
    EXPECT_EQ(position.Choice(AiType::AiHard), "9C");
    EXPECT_THAT(Logged(LogLevel::Exception), ElementsAre("Table position should be between 1-4 but was : 7"));
}

}  // namespace
}  // namespace EuchreGame::Ai
