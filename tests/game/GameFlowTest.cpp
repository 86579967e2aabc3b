#include "engine/time/Time.h"
#include "game/AnimationTimings.h"
#include "game/hooks/IPrompts.h"
#include "rules/Exceptions.h"
#include "support/GameTest.h"

namespace EuchreGame {
namespace {

using enum BidDecisionType;
using testing::ElementsAre;
using testing::IsEmpty;

struct PromptLog : IPrompts {
    void ShowBidPopUp(bool isDealerPartner) override { Shown.push_back(Format("bid {0}", isDealerPartner)); }
    void ShowTrumpPopup(Suit suit, bool isDealer, bool isDealerPartner) override {
        Shown.push_back(Format("trump {0} {1} {2}", suit, isDealer, isDealerPartner));
    }
    void ShowDiscardPopup() override { Shown.emplace_back("discard"); }
    void ShowYourTurnPopup() override { Shown.emplace_back("turn"); }

    std::vector<std::string> Shown;
};

class GameFlow : public GameTest {
protected:
    void DealBy(Seat dealer) {
        Arrange = [dealer](auto& settings) {
            settings.HasDesiredDealer = true;
            settings.DealerSeat = dealer;
        };
        Script({"9D TD JD QD KD", "9H TH JH QH KH", "9C TC JC QC KC", "9S TS JS QS KS"}, "AH");
        StartPlaying();
        SkipToBidding();
        Trace.clear();
    }

    static int CurrentId() { return CurrentGame().DealerLogic().GetCurrentPlayer().Id(); }
    static void PassBids(int count) {
        for (int i = 0; i < count; ++i) Controller().ExecuteBidDecision(Pass, false, CurrentId());
    }

    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        EXPECT_TRUE(RunUntil(condition));
        return Time::Now() - start;
    }
    double SecondsUntilNextEvent() {
        Trace.clear();
        return SecondsUntil([this] { return !Trace.empty(); });
    }
};

TEST_F(GameFlow, ShippedSettingsSeatTheUserAgainstComputers) {
    const GameAssets assets = GameAssets::Load();
    EXPECT_EQ(assets.Settings->PlayerBottom.PlayerType, PlayerType::Human);
    assets.Settings->PlayerBottom.PlayerType = PlayerType::Ai;
    EXPECT_TRUE(assets.Settings->AreAllAi());
    EXPECT_TRUE(assets.Settings->HasSounds);
    EXPECT_EQ(assets.Gameplay.AmountOfBlackWhenCardDisabled.A, 1);
}

TEST_F(GameFlow, CanadianLonerSendsTheDealersPartnerAlone) {
    DealBy(Seat::Right);
    Settings().CanadianLoner = true;
    PassBids(1);
    SeatComputers(Settings());
    EuchreGameEvents::Instance()->DismissWindows();
    Controller().ExecuteBidDecision(OrderUp, false, 1);

    EXPECT_THAT(Trace, ElementsAre("Bottom passes", "bid Left", "discard 9S", "discard TS", "discard JS", "discard QS",
                                   "discard KS", "Left alone", "ordered up", "turn Bottom", "discard AH"));
    SkipToEndOfHand();
    EXPECT_EQ(CurrentGame().CurrentRound().GetCards().size(), 15u);
    EXPECT_EQ(CurrentGame().CurrentRound().Discard.size(), 9u);
    EXPECT_EQ(CurrentGame().GetScore(TeamType::Them), 4);
}

TEST_F(GameFlow, TakesOneDiscardAndOnlyTheDealersOwn) {
    DealBy(Seat::Right);
    Controller().DiscardCard(Rank::Nine, Suit::Spades, 3);  // nothing has been picked up yet
    Controller().ExecuteBidDecision(OrderUp, false, 0);
    Controller().DiscardCard(Rank::Nine, Suit::Spades, 0);
    Controller().DiscardCard(Rank::Nine, Suit::Diamonds, 3);
    Controller().DiscardCard(Rank::Ten, Suit::Spades, 3);
    Controller().DiscardCard(Rank::Nine, Suit::Spades, 3);

    EXPECT_THAT(Trace, ElementsAre("ordered up", "bid Right", "discard TS", "turn Bottom"));
    EXPECT_EQ(TextOf(CurrentGame().GetHand(Seat::Right).Cards()), "9S JS QS KS AH");
}

TEST_F(GameFlow, TheGameRecordsWhoMadeTrumpWithNoTableToTellIt) {
    DealBy(Seat::Right);
    PassBids(1);
    Controller().ExecuteBidDecision(OrderUp, false, CurrentId());
    EXPECT_EQ(CurrentGame().DealerLogic().TrumpSeat, Seat::Left);

    Controller().StartNewGame(false);
    SkipToBidding();
    PassBids(4);
    for (int i = 0; i < 2; ++i) Controller().ExecuteTrumpDecision(TrumpDecisionType::Pass, false, CurrentId());
    Controller().ExecuteTrumpDecision(TrumpDecisionType::Spades, false, CurrentId());
    EXPECT_EQ(CurrentGame().DealerLogic().TrumpSeat, Seat::Top);
}

TEST_F(GameFlow, RefusesOrIgnoresAnswersOutOfTurn) {
    DealBy(Seat::Right);
    EXPECT_THROW(Controller().ExecuteBidDecision(OrderUp, false, 2), std::invalid_argument);
    PassBids(4);
    Trace.clear();
    EXPECT_THROW(Controller().ExecuteBidDecision(OrderUp, false, 0), Exceptions::TurnNotInProgressException);
    Controller().ExecuteTrumpDecision(TrumpDecisionType::Spades, false, 3);
    EXPECT_THAT(Trace, IsEmpty());

    Controller().ExecuteTrumpDecision(TrumpDecisionType::Diamonds, false, 0);
    Controller().PlayCard(Suit::Clubs, Rank::Nine, 2);
    EXPECT_THROW(Controller().PlayCard(Suit::Clubs, Rank::Nine, 0), Exceptions::AttemptToPlayCardNotInHandException);
    Controller().PlayCard(Suit::Diamonds, Rank::Nine, 0);
    EXPECT_THAT(Trace, ElementsAre("named", "turn Bottom", "Bottom plays", "turn Left"));
    EXPECT_EQ(TextOf(CurrentGame().GetHand(Seat::Left).GetPlayableCardsForThisTurn()), "JH");
}

TEST_F(GameFlow, PromptsAHumanSeatAfterItsDelay) {
    const auto prompts = std::make_shared<PromptLog>();
    Wire<IPrompts>(prompts);
    DealBy(Seat::Bottom);
    const auto secondsUntilPrompt = [&] {
        return SecondsUntil([&, count = prompts->Shown.size()] { return prompts->Shown.size() > count; });
    };

    EXPECT_NEAR(secondsUntilPrompt(), 0.7, 0.02);
    PassBids(1);
    secondsUntilPrompt();
    Controller().ExecuteBidDecision(OrderUp, false, 2);
    EXPECT_NEAR(secondsUntilPrompt(), 1.5, 0.02);
    AnimationHelper::SetFirstPlayAfterBidding(true);
    Controller().DiscardCard(Rank::Nine, Suit::Diamonds, 0);
    EXPECT_NEAR(secondsUntilPrompt(), 1.8, 0.02);
    Controller().PlayCard(Suit::Hearts, Rank::Nine, 1);
    EXPECT_NEAR(secondsUntilPrompt(), 0.7, 0.02);
    EXPECT_THAT(prompts->Shown, ElementsAre("bid False", "bid True", "discard", "turn", "turn"));
}

TEST_F(GameFlow, BiddingOpensWhenTheDealHasBeenShown) {
    Arrange = SeatComputers;
    StartPlaying();
    EXPECT_NEAR(SecondsUntilNextEvent(), 8.75, 0.05);

    SkipToEndOfHand();
    Controller().StartNewRoundFromFinishRound();
    RunFor(1.5);
    Controller().StartNewRoundFromFinishRound();
    EXPECT_NEAR(SecondsUntil([] { return CurrentGame().IsRoundInProgress(); }), 2, 0.02);
    EXPECT_NEAR(SecondsUntilNextEvent(), 4.125, 0.04);
    EXPECT_EQ(CurrentGame().History().Size(), 2);
}

TEST_F(GameFlow, NewGameDuringAnyWaitLetsNoOldAnswerThrough) {
    Arrange = SeatComputers;
    StartPlaying();
    EuchreGameEvents::Instance()->OnFinishRound.Add([](const IGame&) { Controller().StartNewRoundFromFinishRound(); });
    for (int waits = 0; waits < 34; ++waits) {
        for (int i = 0; i < waits; ++i) SkipWait();
        Controller().StartNewGame(true);
        Trace.clear();
        for (int i = 0; i < 8; ++i) Running().Step(TimeSpan::FromSeconds(1));
        ASSERT_THAT(Trace, IsEmpty()) << waits;
        ASSERT_EQ(CurrentGame().History().Size(), 1) << waits;
        Controller().StartNewGame(true);
    }
}

TEST_F(GameFlow, NewGameMayStartInsideTheOldOnesLastAnswer) {
    Arrange = SeatComputers;
    StartPlaying();
    const std::weak_ptr<const Game> old = GameData::Instance()->GetGame();
    EuchreGameEvents::Instance()->OnFinishRound.Add([](const IGame&) { Controller().StartNewGame(false); });
    SkipUntil([&] { return old.expired(); });
    SkipToBidding();
}

TEST_F(GameFlow, AnUnfairDealIsRedealtTenTimesAndThenStands) {
    DealBy(Seat::Right);
    Script({"9D TD 9H QD KD", "JD TH AD QH KH", "9C TC JC QC KC", "9S TS JS QS KS"}, "AH");
    Controller().StartNewGame(false);  // the user's weak hand starts the protection
    SkipToBidding();
    PassBids(4);
    for (int i = 0; i < 4; ++i) Controller().ExecuteTrumpDecision(TrumpDecisionType::Pass, false, CurrentId());
    EXPECT_EQ(Trace.back(), "misdeal");

    const auto hands = std::make_shared<int>();
    EuchreGameEvents::Instance()->OnDistributeHand.Add(
        [hands](const IPlayerController&, const ConstHandPtr&) { ++*hands; });
    Controller().StartNewRoundFromTie();
    SkipToBidding();
    EXPECT_EQ(*hands, 11 * 4);
}

TEST_F(GameFlow, DeveloperSwitchesGiveTheUserTheBowersAndForceALoner) {
    Arrange = [](auto& settings) {
        SeatComputers(settings);
        settings.BottomHasTrumpJacks = settings.HasPrefferedGoAlone = settings.HasDesiredDealer = true;
        settings.DealerSeat = Seat::Right;
    };
    StartPlaying();
    const Card up = *CurrentGame().CurrentRound().TrumpInfo.Candidate();
    const auto isBower = [&](const ConstCardPtr& card) { return card->Rank == Rank::Jack && card->IsTrump(up.Suit); };
    EXPECT_EQ(std::ranges::count_if(CurrentGame().GetHand(Seat::Bottom).Cards(), isBower),
              up.Rank == Rank::Jack ? 1 : 2);

    SkipToEndOfHand();
    EXPECT_THAT(Trace, testing::Contains("Bottom alone"));
}

TEST_F(GameFlow, DeveloperFinishEndsTheGameOnceAndSilencesTheSeats) {
    Arrange = SeatComputers;
    StartPlaying();
    SkipToBidding();
    Trace.clear();
    Controller().FinishGame(false);
    Controller().FinishGame(true);
    SkipWait();
    EXPECT_THAT(Trace, ElementsAre("game over"));
    EXPECT_EQ(CurrentGame().GetWinnerTeam(), TeamType::Them);
}

}  // namespace
}  // namespace EuchreGame
