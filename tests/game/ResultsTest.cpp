/*
 * Checks what finished hands and games leave behind: the counters of the statistics, the
 * opponents' level and the events sent to analytics. The tests drive the controller, or lay out a
 * table and raise the end of a hand themselves, and then read the results. The counters belong to
 * one shared instance and add up, so the test that compares several separate hands clears it
 * between them.
 */
#include <cmath>

#include "game/statistics/StatisticsEuchre.h"
#include "rules/hooks/IGameAnalytics.h"
#include "support/GameTest.h"
#include "support/QuietTable.h"

namespace EuchreGame {
namespace {

using Statistics::StatisticsEuchre;

class Results : public GameTest {
protected:
    static const StatisticsEuchre::Data& Counted() { return StatisticsEuchre::Instance()->CurrentData(); }

    /// "WL" wins a game and loses the next.
    static void FinishGames(std::string_view results) {
        for (const char result : results) {
            Controller().FinishGame(result == 'W');
            Controller().StartNewGame(false);
        }
    }
};

TEST_F(Results, EveryHandIsCountedButTheOneThatEndsTheGame) {
    Arrange = SeatComputers;
    StartPlaying();
    for (SkipToEndOfHand(); CurrentGame().IsGameInProgress(); SkipToEndOfHand()) {
        Controller().StartNewRoundFromFinishRound();
        SkipWait();
    }
    const auto played = std::ranges::count(CurrentGame().History().Rounds(), false, &Round::IsTie);

    Restart();
    LoadScene();
    EXPECT_EQ(Counted().TotalGames(), 1);
    // The hand that ends the game adds its five tricks but no round: 12 hands, misdeals left out,
    // give 11 rounds and 60 tricks.
    EXPECT_EQ(Counted().TotalRounds(), played - 1);
    EXPECT_EQ(Counted().TotalTricks(), 5 * played);
    EXPECT_GT(Counted().time, 0u);
}

TEST_F(Results, AHandIsNotCountedAgainWhenTheGameIsEndedBehindItsWindow) {
    Arrange = SeatComputers;
    StartPlaying();
    SkipToEndOfHand();
    ASSERT_EQ(Counted().TotalRounds(), 1);
    Controller().FinishGame(true);
    EXPECT_EQ(Counted().TotalRounds(), 1);
}

TEST_F(Results, AEuchreIsAHandWonWithExactlyThreeTricks) {
    // Top takes tricks for our team and Left for the other. Exactly three tricks make the euchre,
    // whoever was maker: {Left, 2} leaves the other team three, a euchre lost. The lone hand
    // counted as lost is the one without a trick.
    const struct {
        Seat maker;
        int ourTricks;
        int euchresWin, euchresLoss, lonersLoss;
    } cases[] = {
        {Seat::Top, 3, 1, 0, 0},  {Seat::Left, 3, 1, 0, 0}, {Seat::Left, 2, 0, 1, 0},   {Seat::Top, 2, 0, 1, 0},
        {Seat::Left, 5, 0, 0, 0}, {Seat::Top, 4, 0, 0, 0},  {Seat::Bottom, 0, 0, 0, 1},
    };
    LoadScene();
    for (const auto& c : cases) {
        QuietTable table;
        table.MakeTrump(Suit::Clubs, c.maker, true);
        for (int i = 0; i < 5; ++i) table.PlayTrick(c.maker, "").SetWinner(i < c.ourTricks ? Seat::Top : Seat::Left);
        table.Game.MutableCurrentRound().DecideRoundWinner();
        StatisticsEuchre::Instance()->Clear();
        EuchreGameEvents::Instance()->FinishRound(table.Game);

        SCOPED_TRACE(Format("{0} {1}", c.maker, c.ourTricks));
        EXPECT_EQ(Counted().roundsWin, c.ourTricks >= 3 ? 1 : 0);
        EXPECT_EQ(Counted().euchresWin, c.euchresWin);
        EXPECT_EQ(Counted().euchresLoss, c.euchresLoss);
        EXPECT_EQ(Counted().lonersLoss, c.lonersLoss);
        // True for 5 and for 0, so a sweep counts whichever team makes it.
        EXPECT_EQ(Counted().Total5Tricks(), c.ourTricks % 5 == 0 ? 1 : 0);
    }
}

TEST_F(Results, StreaksFollowTheRunsOfGames) {
    StartPlaying();
    EXPECT_TRUE(std::isnan(Statistics::StatisticsDataHelper::GetGamesWinPercentage(Counted())));
    FinishGames("WWWLLW");
    EXPECT_EQ(Counted().streakWin, 3);
    EXPECT_EQ(Counted().streakLoss, 2);
    EXPECT_EQ(Counted().streakCurrentWin, 1);
    EXPECT_EQ(Counted().streakCurrentLoss, 0);
    EXPECT_FLOAT_EQ(Statistics::StatisticsDataHelper::GetGamesLossPercentage(Counted()), 1.0f / 3);
}

TEST_F(Results, TwoLikeResultsInARowMoveTheOpponentsOneLevel) {
    using enum AiType;
    // Level and run carry over from row to row through the restarts, so the order of the rows
    // matters. A move starts the run afresh: the L of the fourth row is the second in a row and
    // brings Normal, that of the fifth is a first again, and the next L brings Easy.
    const std::pair<std::string_view, AiType> steps[] = {
        {"WLW", AiNormal}, {"W", AiHard}, {"WWL", AiHard}, {"L", AiNormal}, {"L", AiNormal}, {"LLLW", AiEasy},
    };
    for (const auto& [results, level] : steps) {
        Restart();
        StartPlaying();
        FinishGames(results);
        EXPECT_EQ(Settings().PlayerLeft.AiType, level) << results;
        EXPECT_EQ(Settings().PlayerRight.AiType, level) << results;
        EXPECT_EQ(Settings().PlayerTop.AiType, AiHard);
    }
}

TEST_F(Results, AnalyticsHearOfAGameAtTheLevelThatWasPlayed) {
    struct Analytics : IGameAnalytics {
        void SendGameStarted(bool fromButton) override { Sent.push_back(Format("started {0}", fromButton)); }
        void SendGameEventTessora(int score, GameEvent event) override {
            Sent.push_back(Format("{0} {1}", event, score));
        }
        void SendGameFinishedWithDifficulty(AiType level, bool) override { Sent.push_back(EnumName(level)); }

        std::vector<std::string> Sent;
    };
    StartPlaying();
    // Played before the analytics are wired, so only the next game is heard. That one is the
    // second win in a row and moves the level up, yet the level sent is the one it was played at.
    FinishGames("W");
    const auto analytics = std::make_shared<Analytics>();
    Wire<IGameAnalytics>(analytics);
    FinishGames("W");
    EXPECT_THAT(analytics->Sent, testing::ElementsAre("Finish 10", "Win 10", "AiNormal", "started False", "Start 0"));
}

}  // namespace
}  // namespace EuchreGame
