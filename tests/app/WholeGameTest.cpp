/*
 * Plays through the command interface of `Do` and then looks at the game itself. One suite plays a
 * whole game on each device shape, one checks that a hand can still be played after random taps,
 * and the last compares the analytics of a game's start word for word. Seed and device are settled
 * before the app is used, so a run can be repeated.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "app/PlayTest.h"
#include "engine/time/Time.h"
#include "framework/bus/IMediator.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "framework/modules/Services.h"

using namespace EuchreGame;
using TessoraCore::Analytics::AnalyticsEvent;

namespace {

class WholeGame : public PlayTest, public testing::WithParamInterface<const char*> {};
class AfterTheMonkey : public PlayTest, public testing::WithParamInterface<std::uint64_t> {};

class Playing : public PlayTest {
protected:
    std::vector<std::string> Events;
};

}  // namespace

TEST_P(WholeGame, IsPlayedByTapsAloneAndTheNextOneBegins) {
    // The length of the name serves as the seed, so "phone" gives 5 and "tablet" gives 6. It has
    // to be set before `SitDown`.
    Options.Seed = std::string_view(GetParam()).size();
    SitDown(GetParam());
    const Json played = Do("play-games 1");
    EXPECT_TRUE(CurrentGame().GetWinnerTeam());
    // Tied hands do not count as played: nine rounds with two ties make seven hands.
    EXPECT_EQ(played["hands"], std::ranges::count(CurrentGame().History().Rounds(), false, &Round::IsTie));
    EXPECT_EQ(Do("game")["game"]["IsGameInProgress"], false);

    Do("play-hands 1");
    // A single hand is worth at most 4 points, while a finished game has a side with far more, so
    // a small sum shows that a new game has begun.
    EXPECT_LE(CurrentGame().GetScore(TeamType::Us) + CurrentGame().GetScore(TeamType::Them), 4);
}

INSTANTIATE_TEST_SUITE_P(, WholeGame, DeviceShapes(), DeviceTestName);

TEST_P(AfterTheMonkey, AHandCanStillBePlayed) {
    Options.Seed = GetParam();
    // Seed 1 plays on the phone and seed 2 on the tablet.
    SitDown(GetParam() % 2 == 0 ? "tablet" : "phone");
    EXPECT_EQ(Do("monkey 400")["actions"], 400);
    Do("play-hands 1");
    // Nothing the taps opened may have left time stopped.
    EXPECT_EQ(Time::Scale(), 1);
}

INSTANTIATE_TEST_SUITE_P(, AfterTheMonkey, testing::Values(1, 2));

TEST_F(Playing, AGamesStartReachesAnalytics) {
    SitDown();
    // Registered after `SitDown`, so only events of the "game" group sent from here on are
    // collected.
    TessoraCore::Services::Mediator()->Listen([this](const AnalyticsEvent& event) {
        if (event.GroupId == "game") Events.push_back(event.Data());
    });
    Settings().ApplyStickToTheDealerNextRound = true;
    Controller().StartNewGame(true);
    // Fixes the number and the order of the events as well as their text; the first one is there
    // because the setting was turned on above.
    EXPECT_THAT(Events, testing::ElementsAre(
                            "EventId: tk_game_started_stick_it_to_dealer, Parameters: ",
                            "EventId: tk_game_started, Parameters: from_new_game_button: true, difficulty: normal, ",
                            "EventId: tk_game, Parameters: event: start, score: 0, difficulty: normal, ",
                            "EventId: tk_game_mode, Parameters: mode: default, event: start, score: 0, "));
}
