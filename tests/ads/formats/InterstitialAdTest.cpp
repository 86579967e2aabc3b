/*
 * Tests the interstitial from the request to its answer: the pacing that may refuse it, the other
 * ads that give way while it is open, and the endings when the plug-in stays silent, refuses,
 * throws or reports late. Most tests set the plug-in's failure with UseNetwork, call Start, make a
 * request and compare the story line by line. The rule behind them is that a request gets one
 * answer, whether from the close, a tap or a time limit. Some cases cover rewarded ads too, since
 * both formats share the screen.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "ads/AdsTest.h"
#include "ads/formats/FullscreenAd.h"
#include "base/text/Encoding.h"
#include "core/storage/DataCache.h"
#include "engine/app/Screen.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/PreferenceFile.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/OutsideWait.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/ui/controls/Button.h"
#include "platform/java/JavaMembers.h"
#include "support/Shot.h"

namespace {

using namespace TessoraCore::Ads;
using testing::Contains;
using testing::ElementsAre;
using Types::AdType;
using Types::InterstitialShowEvent;

constexpr const char* NoSpacing = R"({"MinSecondsBetweenInterstitials": 0})";
constexpr const char* Desired = "desired Interstitial";

class Interstitial : public AdsTest {
protected:
    /// Whether the request gets as far as the plug-in.
    template <class Request>
    bool PassesPacing(const Request& request) {
        // Only the first line of the story is judged, so older lines have to go. An accepted
        // request starts with the desired impression, a refused one with its answer. When the
        // network has fill, an accepted request leaves an ad open that the test has to close.
        TakeStory();
        Ads->ShowInterstitial(request, Tell());
        Lines story = TakeStory();
        if (story.empty()) {
            RunFrames(2);  // the N-th of a named event waits until its count is on disk
            story = TakeStory();
        }
        // `at` throws if the request has left no line even after the extra frames, which fails the
        // test instead of passing for a refusal.
        return story.at(0) == Desired;
    }
};

TEST_F(Interstitial, HidesTheOtherAdsAndAnswersOnceAtItsClose) {
    Start();
    const auto& paid = Record<AdPaid>();
    Ads->ShowInterstitial(1.0f, [tell = Tell()](InterstitialAdState state) {
        EXPECT_TRUE(MainThread::IsCurrent());
        tell(state);
    });
    RunFor(0.5);
    Shot("interstitial");
    EXPECT_THAT(TakeStory(), ElementsAre(Desired, "opened Interstitial"));
    // While the ad is open the footer is hidden and the rectangle is banned; the close has to undo
    // both.
    EXPECT_FALSE(Ads->IsFooterVisible());
    EXPECT_FALSE(Bans->CanBeShown(AdType::Mrec));
    ASSERT_EQ(paid.size(), 1u);
    // 10'000 millionths of a dollar are 0.01 USD.
    EXPECT_EQ(std::tie(paid[0].MicroDollars, paid[0].Currency, paid[0].AdUnitId), std::tuple(10'000, "USD", "i"));

    PressKey(Key::Back);
    RunFrames(5);
    Mediation->Interstitial().OnAdClosed.Raise(true);  // a second report of the same close
    // The footer is back before the answer runs, and the close is announced after it. The second
    // report adds neither another answer nor another message.
    EXPECT_THAT(TakeStory(), ElementsAre("opened Footer", "answer Shown", "closed Interstitial"));
    EXPECT_FALSE(IsVisible("InteractionBlocker"));
}

TEST_F(Interstitial, SpacingCountsRealTimeFromTheAcceptedRequestWhateverTheClockSays) {
    Start();
    Ads->ShowInterstitial(1.0f, nullptr);
    // Daylight saving time ends and begins, and a user sets the date back.
    for (const double hours : {-1.0, 1.0, -24.0 * 30}) {
        // Starts right after an accepted request: the one before the loop, or the one that ended
        // the previous round, whose ad CloseAd now closes. The default spacing is 10 s, so a
        // request at 9.9 s is refused and one at 10 s passes, however far the wall clock was moved
        // in between. The refusal at 9.9 s does not start the spacing anew.
        const Stopwatch sinceShow;
        CloseAd();
        Clock::SetNow(Clock::LocalNow().AddHours(hours));
        Running().Step(TimeSpan::FromSeconds(9.9) - sinceShow.Elapsed());
        EXPECT_FALSE(PassesPacing(1.0f)) << hours;
        Running().Step(TimeSpan::FromSeconds(10) - sinceShow.Elapsed());
        EXPECT_TRUE(PassesPacing(1.0f)) << hours;
    }
}

TEST_F(Interstitial, EachGateHoldsItBack) {
    // Without fill no ad opens, so an accepted request leaves nothing on screen that would hold
    // back the next one.
    UseNetwork({{"HasFill", false}});
    EXPECT_FALSE(PassesPacing(1.0f)) << "before initialization";
    Start(R"({"MinGamesStartedSinceInstall": 1, "MinDaysSinceInstall": 2, "MinAppLaunchesSinceInstall": 3,
              "NewGameInterstitialProbability": 1, "InterstitialProbabilities": {"always": 1}})");
    Activity.Games = 1;
    Activity.Days = 2;
    Activity.Launches = 3;
    // All three figures stand exactly at their minimum. Each round lowers one of them by 1 and
    // restores it, so a refusal has a single cause; the accepted request below shows that the
    // minimum itself is enough.
    for (int* figure : {&Activity.Games, &Activity.Days, &Activity.Launches}) {
        --*figure;
        EXPECT_FALSE(PassesPacing(1.0f));
        ++*figure;
    }
    // The configuration gives NewGame the probability 1 and names none for CloseMenu, which is
    // therefore held back.
    EXPECT_FALSE(PassesPacing(InterstitialShowEvent::CloseMenu));
    EXPECT_TRUE(PassesPacing(InterstitialShowEvent::NewGame));

    Bans->AddBan(AdType::Interstitial, Visibility::AdVisibilityBan("test"));
    EXPECT_FALSE(PassesPacing(InterstitialShowEvent::NewGame));
    EXPECT_TRUE(PassesPacing(std::string("always"))) << "a refusal starts no spacing, and a name heeds no ban";
}

TEST_F(Interstitial, ANamedEventShowsEveryNthTimeEvenWithDamagedCounts) {
    const struct {
        std::string_view stored;
        std::size_t reported;
    } cases[] = {
        {"{broken", 1},
        {R"({"EventCounters":{"x":-5}})", 0},          // below any count: it would hold the ad back
        {R"({"EventCounters":{"x":2000000000}})", 0},  // beyond any play: it would bring the ad at once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Restart();
        UseNetwork({{"HasFill", false}});
        // Written after the restart and before Start, because the counts are read during Start;
        // the check of the reported exceptions right after it depends on that.
        DataCache::SaveString("CustomInterstitialShowEvents", std::string(c.stored));
        const auto& reported = Record<TessoraCore::Mediator::LogException>();
        Start(R"({"InterstitialEvents": {"x": 3}, "MinSecondsBetweenInterstitials": 0})");
        EXPECT_EQ(reported.size(), c.reported);

        std::vector<int> passed;
        for (int request = 1; request <= 9; ++request) {
            if (PassesPacing(std::string("x"))) passed.push_back(request);
        }
        // Each damaged count is taken as 0. The third request reaches the configured 3, passes and
        // clears the count, so the next ones to pass are the sixth and the ninth.
        EXPECT_THAT(passed, ElementsAre(3, 6, 9));
        // A name that the configuration does not list is refused.
        EXPECT_FALSE(PassesPacing(std::string("unknown")));
    }
}

TEST_F(Interstitial, ANamedEventsCountIsKeptAcrossLaunchesAndItsAdWaitsUntilTheClearedCountIsOnDisk) {
    UseNetwork({{"HasFill", false}});
    const auto rules = R"({"InterstitialEvents": {"x": 3}, "MinSecondsBetweenInterstitials": 0})";
    Start(rules);
    EXPECT_FALSE(PassesPacing(std::string("x")));
    EXPECT_FALSE(PassesPacing(std::string("x")));

    // The restart stands for a new launch: the two requests counted so far have to come back from
    // storage, so that the next one is the third.
    Restart();
    Start(rules);
    std::vector<std::string> onDiskAtTheRequest;
    // Reads the preferences file at the very moment the ad is requested. The file has to hold the
    // cleared count by then; a count that was only in memory would still show the old figure here.
    Bus().Listen([&](const DesiredImpression&) {
        const auto onDisk = PreferenceFile(Options.App.PreferencesPath).Read();
        onDiskAtTheRequest.push_back(FromBase64(std::get<std::string>(onDisk.at("CustomInterstitialShowEvents"))));
    });
    EXPECT_TRUE(PassesPacing(std::string("x"))) << "the third since the first launch";
    EXPECT_THAT(onDiskAtTheRequest, ElementsAre(R"({"EventCounters":{"x":0}})"));
}

TEST_F(Interstitial, ANamedEventCountsWhileAnotherAdIsOpen) {
    Start(R"({"InterstitialEvents": {"x": 3}, "MinSecondsBetweenInterstitials": 0})");
    Ads->ShowInterstitial(1.0f, nullptr);
    // Both requests are refused because an ad is open, yet they raise the count to 1 and 2. The
    // one after the close is the third and passes.
    Ads->ShowInterstitial(std::string("x"), Tell());
    Ads->ShowInterstitial(std::string("x"), Tell());
    CloseAd();
    EXPECT_TRUE(PassesPacing(std::string("x")));
}

TEST_F(Interstitial, ATapAfterThreeRealSecondsAnswersForASilentPlugin) {
    UseNetwork({{"Failure", "NeverOpens"}});
    Start();
    // Game time stands still, so the blocker's 3 s can only pass if they are counted in real time.
    Time::SetScale(0);
    Ads->ShowInterstitial(1.0f, Tell());
    Button& blocker = Scenes::FindObject("InteractionBlocker")->Get<Button>();
    // At 60 frames a second, 174 frames are 2.9 s and the tap is ignored; 6 more make 3.0 s and
    // the next tap answers.
    RunFrames(174);
    Shot("blocker");
    blocker.OnClick.Raise();
    EXPECT_THAT(TakeStory(), ElementsAre(Desired));

    RunFrames(6);
    blocker.OnClick.Raise();
    EXPECT_THAT(TakeStory(), ElementsAre("answer NotShown"));
    EXPECT_THAT(Logged(LogLevel::Info), Contains("Blocker used, tap at 3.000 interstitial not shown"));

    // A close that comes after the tap is still announced, but the request has had its answer and
    // gets no second one.
    Mediation->Interstitial().OnAdClosed.Raise(true);
    EXPECT_THAT(TakeStory(), ElementsAre("closed Interstitial"));
}

TEST_F(Interstitial, APluginThatNeverOpensOrClosesTheAdIsAnsweredAtTheLimitWithoutATap) {
    // The plug-in's limit counts from the accepted request; an ad that has opened has the longer one for its close.
    const double opening = 0.2;
    const double limit = OutsideWait::Limit.TotalSeconds();
    const double onScreen = Tessora::Modules::Advertisement::Types::FullscreenAd::OnScreenLimit.TotalSeconds();
    const struct {
        const char* failure;
        const char* blocker;
        Lines atLimit;
        Lines atOnScreenLimit;
        const char* warning;
    } cases[] = {
        {"NeverOpens", "InteractionBlocker", {"answer NotShown"}, {}, "within 10 s"},
        {"NeverCloses", "InteractionBlocker", {}, {"opened Footer", "answer Shown"}, "within 120 s"},
        {"NeverOpens", "Missing", {"answer NotShown"}, {}, "within 10 s"},
        {"NeverCloses", "Missing", {}, {"opened Footer", "answer Shown"}, "within 120 s"},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.failure) + " with " + c.blocker;
        BlockerTemplate = c.blocker;
        UseNetwork({{"Failure", c.failure}});
        Start();
        Ads->ShowInterstitial(1.0f, Tell());
        // The limit is 10 s: at 9.9 s nothing has been answered, and at 10.05 s an ad that never
        // opened has its NotShown.
        RunFor(limit - 0.1);
        EXPECT_THAT(TakeStory(), testing::Not(Contains(testing::StartsWith("answer")))) << name;
        RunFor(0.15);
        EXPECT_EQ(TakeStory(), c.atLimit) << name;
        // Brings the total to 119.95 s. An ad that opened at 0.2 s reaches its 120 s on screen at
        // 120.2 s, so it is still unanswered here, and the last 0.5 s take it past that point.
        RunFor(opening + onScreen - limit - 0.3);
        EXPECT_THAT(TakeStory(), testing::Not(Contains(testing::StartsWith("answer")))) << name;
        RunFor(0.5);
        EXPECT_EQ(TakeStory(), c.atOnScreenLimit) << name;
        EXPECT_FALSE(IsVisible("InteractionBlocker")) << name;
        EXPECT_TRUE(Bans->CanBeShown(AdType::Mrec)) << name;
        EXPECT_THAT(Logged(LogLevel::Warning),
                    Contains(std::string("The Interstitial ad did not answer ") + c.warning + "; going on without it."))
            << name;
    }
}

TEST_F(Interstitial, TheOnScreenLimitCountsOnlyTimeInTheForegroundForEitherFormat) {
    const double onScreen = Tessora::Modules::Advertisement::Types::FullscreenAd::OnScreenLimit.TotalSeconds();
    // At the limit an ad that did open counts as a success: the interstitial is answered with
    // Shown, and the rewarded ad still grants its reward.
    const struct {
        std::function<void()> show;
        Lines opening;
        Lines atLimit;
    } cases[] = {
        {[this] { Ads->ShowInterstitial(1.0f, Tell()); },
         {Desired, "opened Interstitial"},
         {"opened Footer", "answer Shown"}},
        {[this] { Ads->ShowRewarded(Tell()); },
         {"desired Rewarded", "opened Rewarded"},
         {"opened Footer", "answer Rewarded"}},
    };
    for (const auto& c : cases) {
        UseNetwork({{"Failure", "NeverCloses"}});
        Start();
        c.show();
        RunFor(1);
        Running().SendToBackground();
        // Twice the limit passes in the background and must not count. The foreground adds up to 1
        // + 118 = 119 s at the first check and to 120.5 s at the second, just past the limit for
        // an ad that took a moment to open.
        Running().Step(TimeSpan::FromSeconds(onScreen * 2));
        Running().BringToForeground();
        RunFor(onScreen - 2);
        EXPECT_EQ(TakeStory(), c.opening);
        EXPECT_TRUE(IsVisible("InteractionBlocker")) << c.opening.back();
        EXPECT_FALSE(Bans->CanBeShown(AdType::Mrec)) << c.opening.back();

        RunFor(1.5);
        EXPECT_EQ(TakeStory(), c.atLimit);
    }
}

TEST_F(Interstitial, WithoutTheBlockerATapOnTheGameOnceTheAdHasGoneAnswersForAPluginThatNeverTellsOfTheClose) {
    BlockerTemplate = "Missing";
    UseNetwork({{"Failure", "NeverCloses"}});
    Start();
    Ads->ShowInterstitial(1.0f, Tell());
    RunFor(1);
    // The ad covers the game and takes this tap, so it must not count as a sign that the ad has
    // gone.
    TapAt(Screen::Size() / 2);  // on the ad
    EXPECT_THAT(TakeStory(), ElementsAre(Desired, "opened Interstitial"));

    CloseAd();
    // Now the tap reaches the game itself, which shows that the ad has gone. The answer is
    // NotShown, because no close was reported.
    TapAt(Screen::Size() / 2);
    EXPECT_THAT(TakeStory(), ElementsAre("opened Footer", "answer NotShown"));
    EXPECT_TRUE(Bans->CanBeShown(AdType::Mrec));
}

TEST_F(Interstitial, ATapCountsAtOnceWhenTheAdHasOpenedAndGivesBackTheOtherAds) {
    UseNetwork({{"Failure", "NeverCloses"}});
    Start();
    Ads->ShowMrec(true);
    TakeStory();
    Ads->ShowInterstitial(1.0f, Tell());
    CloseAd();
    // No wait of 3 s is needed here: that delay holds only for an ad that has not opened.
    Tap("InteractionBlocker");
    // The rectangle was wanted before the ad, so it comes back and keeps the footer hidden. That
    // is why "opened Footer" appears only after HideMrec.
    EXPECT_THAT(TakeStory(), ElementsAre(Desired, "opened Interstitial", "answer NotShown"));
    EXPECT_TRUE(Ads->IsMrecVisible());

    Ads->HideMrec();
    EXPECT_THAT(TakeStory(), ElementsAre("opened Footer"));
}

TEST_F(Interstitial, AnAdThatOpensAfterTheTapHasAnsweredLeavesTheOtherAdsAlone) {
    UseNetwork({{"Failure", "NeverOpens"}});
    Start();
    Ads->ShowInterstitial(1.0f, Tell());
    RunFor(3);
    Tap("InteractionBlocker");
    Mediation->Interstitial().OnAdOpening.Raise();  // and its close is never reported
    // The late opening is announced but no longer hides or bans other ads. The request is over, so
    // no close would come to give them back.
    EXPECT_THAT(TakeStory(), ElementsAre(Desired, "answer NotShown", "opened Interstitial"));
    EXPECT_TRUE(Ads->IsFooterVisible());
    EXPECT_TRUE(Bans->CanBeShown(AdType::Mrec));
}

TEST_F(Interstitial, ALateCloseOfAnAnsweredAdIsDroppedAndTheNextRequestWaitsForItsOwn) {
    const auto answers = AnswersWithoutAClose();
    for (const auto& answer : answers) {
        UseNetwork({{"Failure", "NeverOpens"}});
        Start(NoSpacing);
        Ads->ShowInterstitial(1.0f, Tell("first"));
        answer();
        Ads->ShowInterstitial(1.0f, Tell("second"));
        Mediation->Interstitial().OnAdClosed.Raise(true);  // the first ad's, which the plug-in tells of only now
        // The plug-in still owes the first ad's close, so the first report is put down to that ad
        // and dropped without an answer or a message. The second request stays open behind its
        // blocker until the next report.
        EXPECT_THAT(TakeStory(), ElementsAre(Desired, "first NotShown", Desired));
        EXPECT_TRUE(IsVisible("InteractionBlocker"));

        Mediation->Interstitial().OnAdClosed.Raise(true);
        EXPECT_THAT(TakeStory(), ElementsAre("second Shown", "closed Interstitial"));
    }
}

TEST_F(Interstitial, ACloseThatThePluginNeverToldOfIsOwedNoMoreOnceTheNextAdHasOpened) {
    UseNetwork({{"Failure", "NeverCloses"}});
    Start(NoSpacing);
    Ads->ShowInterstitial(1.0f, Tell("first"));
    CloseAd();
    Tap("InteractionBlocker");
    RunFor(1.5);  // the next one loads
    Ads->ShowInterstitial(1.0f, Tell("second"));
    CloseAd();
    TakeStory();
    Mediation->Interstitial().OnAdClosed.Raise(true);  // the second ad's, as a plug-in that had lost only the first
    // An ad can only open once the one before it has gone, so the second opening cancels the close
    // still owed for the first. Otherwise this report would be dropped and the second request
    // would wait for its time limit.
    EXPECT_THAT(TakeStory(), ElementsAre("opened Footer", "second Shown", "closed Interstitial"));
}

TEST_F(Interstitial, APluginThatRefusesOrThrowsIsAnsweredInsideTheCall) {
    UseNetwork({{"Failure", "Refuses"}});
    Start();
    Ads->ShowInterstitial(1.0f, Tell());
    // Replaces the plug-in's method for the second request, so that the call throws where the
    // first one was merely refused.
    Device().Java.Class("com.trelvok.android.mediation.TSADSPlugin").Method("ShowInterstitial", []() -> bool {
        throw Platform::JavaError("crashed");
    });
    Ads->ShowInterstitial(1.0f, Tell());
    // No frame runs between the requests and this check, so both answers came from inside the
    // call. The second request also shows that a failed one starts no spacing. Only the thrown
    // error is logged as an exception.
    EXPECT_THAT(TakeStory(), ElementsAre(Desired, "answer NotShown", Desired, "answer NotShown"));
    EXPECT_THAT(Logged(LogLevel::Exception), ElementsAre(testing::HasSubstr("crashed")));
    EXPECT_FALSE(IsVisible("InteractionBlocker"));
}

TEST_F(Interstitial, AnOpenRequestIsLeftAloneByOthersOfEitherFormat) {
    Start(NoSpacing);
    Ads->ShowInterstitial(1.0f, Tell("first"));
    Ads->ShowInterstitial(1.0f, Tell("second"));
    Ads->ShowRewarded(Tell("rewarded"));
    CloseAd();
    // Later requests are turned down at once, before the first ad has even opened, and without a
    // desired impression. The open request keeps its own answer.
    EXPECT_THAT(TakeStory(), ElementsAre(Desired, "second NotShown", "rewarded NotShown", "opened Interstitial",
                                         "opened Footer", "first Shown", "closed Interstitial"));
}

TEST_F(Interstitial, ARequestFromWithinAnAnswerIsAnsweredToo) {
    UseNetwork({{"Failure", "NeverOpens"}});
    Start(NoSpacing);
    // The inner request is made while the outer one is being answered. It can only be accepted if
    // the outer one is already cleared when its callback runs; otherwise it would be refused on
    // the spot.
    const auto askAgain = [this](InterstitialAdState) { Ads->ShowInterstitial(1.0f, Tell("inner")); };
    const std::function<void()> endings[] = {[this] { Mediation->Interstitial().OnAdClosed.Raise(true); },
                                             [this] { Tap("InteractionBlocker"); }};
    for (const auto& end : endings) {
        Ads->ShowInterstitial(1.0f, askAgain);
        RunFor(3);
        // The first ending answers the outer request, which opens the inner one; the second, 3 s
        // later so that a tap counts again, has to answer the inner one exactly once. The story is
        // emptied in between, so an answer given too early is not counted.
        end();
        RunFor(3);
        TakeStory();
        end();
        EXPECT_THAT(TakeStory(), Contains(testing::StartsWith("inner")).Times(1));
    }
}

TEST_F(Interstitial, ItsCloseSurvivesAThrowingAnswerAndRepairsTheAudio) {
    Config->ResetAudioSettingsAfterFullScreenAds = true;
    Start();
    const auto& resets = Record<AudioSettingsReset>();
    // A distinct volume, so that a reset that failed to restore the listener's own value would
    // show.
    Audio::SetListenerVolume(0.25f);
    Ads->ShowInterstitial(1.0f, [](InterstitialAdState) { throw std::runtime_error("oops"); });
    CloseAd();
    // The exception from the callback is logged and goes no further, so the steps after the answer
    // still run: the audio is reset once and the volume is kept.
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("Error invoking OnAdCloseOrFail of interstitial ad: oops"));
    EXPECT_EQ(resets.size(), 1u);
    EXPECT_EQ(Audio::ListenerVolume(), 0.25f);
}

}  // namespace
