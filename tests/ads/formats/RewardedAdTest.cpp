/*
 * Drives requests for rewarded ads through a scripted ad plug-in and checks the order of what
 * follows: the request, the opening, the answer to the caller, the reward and the close. The
 * network settings and the remote configuration are passed in before a request, because they
 * decide whether the rewarded ad itself or a better paid interstitial is shown. The tests then
 * advance time and raise the plug-in's events by hand where these come late, twice or for an
 * earlier ad. TakeStory hands over the lines gathered since its last call, so a check covers just
 * what happened after the one before.
 */
#include <functional>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>

#include "ads/AdsTest.h"
#include "ads/formats/FullscreenAd.h"
#include "engine/tasks/OutsideWait.h"
#include "support/Shot.h"

namespace {

using namespace TessoraCore::Ads;
using testing::Contains;
using testing::ElementsAre;

// The minimum gap between interstitials is zero, so that one may stand in soon after another was
// shown.
constexpr const char* WithFallback = R"({"EnableIntertitialAsRewarded": true, "MinSecondsBetweenInterstitials": 0})";

class Rewarded : public AdsTest {
protected:
    /// A wrapper that may show the ad, with a plug-in that fails so, and how the request is answered at its close.
    struct Shower {
        const char* what;
        Json network;
        const char* config;
        bool isStandIn;
        Lines atClose;
    };

    void OnEngineStarted() override {
        AdsTest::OnEngineStarted();
        Config->ShowFooterOnInitialize = false;
    }

    static std::vector<Shower> Showers(const char* failure) {
        return {
            {"its own", {{"Failure", failure}}, "{}", false, {"second Cancelled", "no reward", "closed Rewarded"}},
            {"an interstitial standing in",
             {{"Failure", failure}, {"InterstitialMicros", 20'000}, {"RewardedMicros", 10'000}},
             WithFallback,
             true,
             {"second Rewarded", "reward", "closed Rewarded"}},
        };
    }

    const Event<bool>& CloseOf(const Shower& shower) const {
        return shower.isStandIn ? Mediation->Interstitial().OnAdClosed : Mediation->Rewarded().OnAdClosed;
    }
};

// The first ad runs for 2 + 3.5 seconds before it is closed and earns the reward. The second is
// closed at once, so its answer is Cancelled and "no reward" is told in place of "reward".
TEST_F(Rewarded, RewardsOnlyThePlayerWhoWatchesToTheEnd) {
    Start();
    Ads->ShowRewarded(Tell());
    RunFor(2);
    Shot("rewarded");
    RunFor(3.5);
    CloseAd();
    EXPECT_THAT(TakeStory(),
                ElementsAre("desired Rewarded", "opened Rewarded", "answer Rewarded", "reward", "closed Rewarded"));

    RunFor(1.5);
    Ads->ShowRewarded(Tell());
    CloseAd();
    EXPECT_THAT(TakeStory(),
                ElementsAre("desired Rewarded", "opened Rewarded", "answer Cancelled", "no reward", "closed Rewarded"));
}

TEST_F(Rewarded, AnInterstitialStandsInOnlyWhenItPaysMore) {
    UseNetwork({{"InterstitialMicros", 20'000}, {"RewardedMicros", 10'000}});
    Start(WithFallback);
    const auto& paid = Record<AdPaid>();
    Ads->ShowRewarded(Tell());
    CloseAd();
    EXPECT_THAT(TakeStory(), ElementsAre("desired Rewarded", "answer Rewarded", "reward", "closed Rewarded"));
    EXPECT_THAT(paid, ElementsAre(testing::Field(&AdPaid::AdType, Types::AdType::Interstitial)));

    RunFor(1.5);  // the next one loads
    Ads->ShowRewarded(Tell());
    // Later than the plug-in may take to open the ad, but an ad on screen has longer for its close.
    RunFor(Tessora::Modules::Advertisement::Types::FullscreenAd::OnScreenLimit.TotalSeconds() - 1);
    // Drops the lines up to here, so that the check below shows the answer coming with the close
    // and not before it.
    TakeStory();
    CloseAd();
    EXPECT_THAT(TakeStory(), ElementsAre("answer Rewarded", "reward", "closed Rewarded"));

    UseNetwork({{"RewardedMicros", 20'000}});
    Start(WithFallback);
    Ads->ShowRewarded(Tell());
    CloseAd();
    EXPECT_THAT(TakeStory(), Contains("opened Rewarded"));
}

TEST_F(Rewarded, ASecondOpeningOfTheSameAdGivesItNoLongerForItsClose) {
    const double opening = 0.2;
    const double onScreen = Tessora::Modules::Advertisement::Types::FullscreenAd::OnScreenLimit.TotalSeconds();
    const struct {
        const char* what;
        Json network;
        const char* config;
        std::function<void()> openAgain;
        const char* answer;  // a stand-in's reward is known only from its close
    } cases[] = {
        {"its own",
         {{"Failure", "NeverCloses"}},
         "{}",
         [this] { Mediation->Rewarded().OnAdOpening.Raise(); },
         "answer Rewarded"},
        {"an interstitial standing in",
         {{"Failure", "NeverCloses"}, {"InterstitialMicros", 20'000}, {"RewardedMicros", 10'000}},
         WithFallback,
         [this] { Mediation->Interstitial().OnAdOpening.Raise(); },
         "answer Cancelled"},
    };
    for (const auto& c : cases) {
        UseNetwork(c.network);
        Start(c.config);
        Ads->ShowRewarded(Tell());
        RunFor(opening + onScreen / 2);
        c.openAgain();  // the plug-in tells again of the ad on screen, a minute on
        RunFor(onScreen / 2 - 0.3);
        EXPECT_THAT(TakeStory(), testing::Not(Contains(testing::StartsWith("answer")))) << c.what;
        RunFor(0.5);
        EXPECT_THAT(TakeStory(), ElementsAre(c.answer)) << c.what;
    }
}

// A close raised with false means that the ad was not displayed, so it earns nothing. The second
// request finds no interstitial loaded and is answered NotShown. The close that comes later
// belongs to the interstitial shown in between and must not bring a reward for that refused
// request.
TEST_F(Rewarded, AStandInThatIsRefusedOrNeverDisplayedEarnsNothing) {
    UseNetwork({{"InterstitialMicros", 30'000}, {"Failure", "NeverOpens"}});
    Start(WithFallback);
    const auto& close = Mediation->Interstitial().OnAdClosed;
    Ads->ShowRewarded(Tell());
    close.Raise(false);
    EXPECT_THAT(TakeStory(), ElementsAre("desired Rewarded", "answer NotShown", "no reward", "closed Rewarded"));

    Ads->ShowRewarded(Tell());  // the next interstitial has not loaded yet
    RunFor(2);
    Ads->ShowInterstitial(1.0f, Tell());
    close.Raise(true);
    EXPECT_THAT(TakeStory(),
                ElementsAre("answer NotShown", "desired Interstitial", "answer Shown", "closed Interstitial"));
}

TEST_F(Rewarded, AStandInAskedForInAnInterstitialsAnswerWaitsForItsOwnClose) {
    UseNetwork({{"InterstitialMicros", 30'000}, {"Failure", "NeverOpens"}});
    Start(WithFallback);
    const auto& close = Mediation->Interstitial().OnAdClosed;
    Ads->ShowInterstitial(1.0f, [this](InterstitialAdState) { Ads->ShowRewarded(Tell()); });
    RunFor(2);  // the next interstitial loads meanwhile
    close.Raise(true);
    EXPECT_THAT(TakeStory(), ElementsAre("desired Interstitial", "desired Rewarded", "closed Interstitial"));

    close.Raise(true);
    EXPECT_THAT(TakeStory(), ElementsAre("answer Rewarded", "reward", "closed Rewarded"));
}

// With "NeverOpens" no opening tells the two ads apart, so the first close is taken as the one
// still owed by the first ad. It adds no line to the story, and the blocker has to stay up because
// the second request is still waiting. The next close then answers the second request.
TEST_F(Rewarded, ALateCloseOfAnAnsweredAdIsDroppedAndTheNextRequestWaitsForItsOwn) {
    const auto answers = AnswersWithoutAClose();
    for (const Shower& shower : Showers("NeverOpens")) {
        for (const auto& answer : answers) {
            UseNetwork(shower.network);
            Start(shower.config);
            Ads->ShowRewarded(Tell("first"));
            answer();
            Ads->ShowRewarded(Tell("second"));
            CloseOf(shower).Raise(true);  // the first ad's, which the plug-in tells of only now
            EXPECT_THAT(TakeStory(), ElementsAre("desired Rewarded", "first NotShown", "desired Rewarded"))
                << shower.what;
            EXPECT_TRUE(IsVisible("InteractionBlocker")) << shower.what;

            CloseOf(shower).Raise(true);
            EXPECT_EQ(TakeStory(), shower.atClose) << shower.what;
        }
    }
}

// The first ad is answered by a tap on the blocker, so its reward is still open when the second is
// requested. The late reward is raised with no time passed since the second request. If it were
// credited there, the skipped second ad would end as Rewarded.
TEST_F(Rewarded, ALateRewardOfAnAnsweredAdRewardsNoLaterRequest) {
    UseNetwork({{"Failure", "NeverCloses"}});
    Start();
    Ads->ShowRewarded(Tell("first"));
    CloseAd();
    RunFor(3);
    Tap("InteractionBlocker");
    RunFor(1.5);  // the next one loads
    Ads->ShowRewarded(Tell("second"));
    Mediation->Rewarded().OnUserEarnedReward.Raise();  // the first ad's, which the plug-in tells of only now
    CloseAd();
    TakeStory();
    Mediation->Rewarded().OnAdClosed.Raise(true);  // the second ad's, skipped
    EXPECT_THAT(TakeStory(), ElementsAre("second Cancelled", "no reward", "closed Rewarded"));
}

// The two cases end the request without a close: a tap on the blocker gives NotShown, the passing
// of the limit gives Cancelled. RewardSeconds lies beyond the limit, so the plug-in does not
// report a reward by itself before the answer. What the caller was told then stands, and the late
// close says "no reward" to match it.
TEST_F(Rewarded, ARewardEarnedAfterTheAnswerIsNotCountedAtTheLateClose) {
    const double onScreen = Tessora::Modules::Advertisement::Types::FullscreenAd::OnScreenLimit.TotalSeconds();
    const struct {
        std::function<void()> answerWithoutAClose;
        const char* answer;
    } cases[] = {
        {[this] {
             CloseAd();
             RunFor(3);
             Tap("InteractionBlocker");
         },
         "answer NotShown"},
        {[this, onScreen] { RunFor(onScreen + 1); }, "answer Cancelled"},
    };
    for (const auto& c : cases) {
        UseNetwork({{"Failure", "NeverCloses"}, {"RewardSeconds", 200}});
        Start();
        Ads->ShowRewarded(Tell());
        c.answerWithoutAClose();
        Mediation->Rewarded().OnUserEarnedReward.Raise();  // the plug-in tells of the reward and the close only now
        Mediation->Rewarded().OnAdClosed.Raise(true);
        EXPECT_THAT(TakeStory(),
                    ElementsAre("desired Rewarded", "opened Rewarded", c.answer, "no reward", "closed Rewarded"));
    }
}

// The counterpart to the test above: the reward is earned after 1 second, so the answer at the
// limit is already Rewarded. The refused second request must not reset that, and "reward"
// therefore comes after "second NotShown", at the late close.
TEST_F(Rewarded, ARewardGivenByAnAnswerAtTheLimitIsCountedAtTheLateCloseThoughALaterRequestWasRefused) {
    UseNetwork({{"Failure", "NeverCloses"}, {"RewardSeconds", 1}});
    Start();
    Ads->ShowRewarded(Tell("first"));
    RunFor(Tessora::Modules::Advertisement::Types::FullscreenAd::OnScreenLimit.TotalSeconds() + 1);
    Ads->ShowRewarded(Tell("second"));  // while the first is still on screen
    Mediation->Rewarded().OnAdClosed.Raise(true);
    EXPECT_THAT(TakeStory(), ElementsAre("desired Rewarded", "opened Rewarded", "first Rewarded", "second NotShown",
                                         "reward", "closed Rewarded"));
}

// Here the second ad does open, unlike in the test with "NeverOpens". Its opening shows that the
// first ad is gone, so the next close is the second ad's and answers it at once. If the lost close
// were still awaited, the second request would hang until another close came.
TEST_F(Rewarded, ACloseThatThePluginNeverToldOfIsOwedNoMoreOnceTheNextAdHasOpened) {
    for (const Shower& shower : Showers("NeverCloses")) {
        UseNetwork(shower.network);
        Start(shower.config);
        Ads->ShowRewarded(Tell("first"));
        CloseAd();
        RunFor(3);
        Tap("InteractionBlocker");
        RunFor(1.5);  // the next one loads
        Ads->ShowRewarded(Tell("second"));
        CloseAd();
        TakeStory();
        CloseOf(shower).Raise(true);  // the second ad's, as a plug-in that had lost only the first
        EXPECT_EQ(TakeStory(), shower.atClose) << shower.what;
    }
}

// Both ads go through the interstitial wrapper. The opening raised by hand cancels the close owed
// by the interstitial, so the single close that follows goes to the rewarded request. The story
// therefore has no "closed Interstitial" line.
TEST_F(Rewarded, AStandInAfterAnInterstitialThatOwesItsCloseOpensAndClosesForTheRewardedAdAlone) {
    UseNetwork({{"InterstitialMicros", 30'000}, {"Failure", "NeverOpens"}});
    Start(WithFallback);
    Ads->ShowInterstitial(1.0f, Tell("interstitial"));
    RunFor(3);
    Tap("InteractionBlocker");
    Ads->ShowRewarded(Tell("rewarded"));
    Mediation->Interstitial().OnAdOpening.Raise();  // the stand-in's: the interstitial's close is lost
    Mediation->Interstitial().OnAdClosed.Raise(true);
    EXPECT_THAT(TakeStory(), ElementsAre("desired Interstitial", "interstitial NotShown", "desired Rewarded",
                                         "rewarded Rewarded", "reward", "closed Rewarded"));
}

// The answer does two harmful things: it asks for another ad while this one is being closed, and
// it throws. The inner request is refused, the exception is logged with its text, and the reward
// and the close are still told afterwards.
TEST_F(Rewarded, TheRewardIsReportedWhateverTheAnswerDoes) {
    Start();
    Ads->ShowRewarded([this](RewardedAdState) {
        Ads->ShowRewarded(Tell("inner"));
        throw std::runtime_error("oops");
    });
    RunFor(5.5);
    TakeStory();
    CloseAd();
    EXPECT_THAT(TakeStory(), ElementsAre("inner NotShown", "reward", "closed Rewarded"));
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("Error invoking OnAdCloseOrFail of Rewarded ad: oops"));
}

// Nothing is started here, so no ad can answer. A tap after 2 seconds has no effect and one after
// 3 seconds ends the request, which is why the other tests wait 3 seconds before they tap the
// blocker.
TEST_F(Rewarded, BeforeInitializationOnlyATapAnswers) {
    Ads->ShowRewarded(Tell());
    RunFor(2);
    Tap("InteractionBlocker");
    EXPECT_THAT(TakeStory(), ElementsAre("desired Rewarded"));
    RunFor(1);
    Tap("InteractionBlocker");
    EXPECT_THAT(TakeStory(), ElementsAre("answer NotShown"));
}

}  // namespace
