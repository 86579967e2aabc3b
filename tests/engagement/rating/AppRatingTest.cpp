/*
 * Tests when the game asks for a rating and what follows from each answer. Start() creates the
 * module, Check() ends a round and tells whether the view came up, and StartNewRun() restarts with
 * the clock moved on, so that saved counts and dates are read back. Answers are given by tapping
 * the view or the native dialog, then checked through the store journal, the support tickets and
 * the stored records. The last test covers the word search on its own.
 */
#include "core/storage/DataCache.h"
#include "core/utilities/ReflectionExtensions.h"
#include "core/utilities/app/BuildNumber.h"
#include "engagement/rating/AppRatingController.h"
#include "engagement/rating/AppRatingModule.h"
#include "engagement/rating/RatingTextChecker.h"
#include "engagement/rating/popups/EditorUiDialog.h"
#include "engagement/rating/view/AppRatingViewLayout.h"
#include "engagement/support/SupportTest.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Clock.h"
#include "engine/ui/Inspection.h"
#include "framework/bus/messages/ApplicationMessages.h"
#include "framework/bus/messages/SharedMessages.h"
#include "framework/distractions/UserDistractionsModule.h"
#include "support/Shot.h"

namespace {

using namespace TessoraCore;
using namespace Tessora::Modules::AppRating;
using Saved = AppRatingController::AppRatingControllerSaveData;

constexpr std::string_view Question = "Enjoying Cards?";

class AppRating : public SupportTest {
protected:
    // The template, its name in the configuration and the distraction service have to be there
    // before Start(), which does no more than create the module.
    void OnEngineStarted() override {
        SupportTest::OnEngineStarted();
        Scenes::AddTemplate("AppRatingView", BuildAppRatingView);
        Configure<AppRatingConfiguration>().AppRatingViewTemplate = "AppRatingView";
        Publish<UserDistractions::IUserDistractions, UserDistractions::UserDistractionsModule>();
    }

    void Start() { Module = &Create<AppRatingModule>(Configurations(), Remote(), Bus()); }

    // The days are added to the current simulated time, so successive calls add up: 6.9 and then
    // 0.1 make seven days.
    void StartNewRun(double daysLater = 0) {
        Restart();
        Clock::SetNow(Clock::LocalNow().AddDays(daysLater));
        Start();
    }

    /// Ends a round, and says whether the view has come up.
    bool Check() {
        Services::UserDistractions()->DistractUser();
        RunFrames(2);
        // The view bans ads while it is up, so no ban after two frames means that it did not open,
        // and the wait for its animation can be skipped.
        if (BannedAds() == 0) return false;
        RunFor(0.5);
        return IsVisible(Question);
    }

    // Brings the count to MinEvents, so that the next check is the first that may ask. A failed
    // ASSERT here leaves this helper but not the test that called it.
    void PassQuietChecks() {
        for (int i = 0; i < AppRatingModule::MinEvents; ++i) ASSERT_FALSE(Check()) << i;
    }

    void AnswerNativeDialog(const std::vector<std::string_view>& taps) {
        Module->ShowNativeRatingPopup();
        for (const std::string_view tap : taps) {
            // Each button may belong to a dialog that opens after the previous tap, so it is
            // awaited before it is tapped.
            WaitFor(tap);
            Tap(tap);
        }
        RunFrames(5);
    }

    /// Shows the view, and sends this feedback while support cannot be reached.
    void GiveFeedbackOffline(std::string text) {
        Module->ShowFakeAppRating();
        RunFor(0.5);
        // The connection is cut once the view is up, so it is the sending that finds no network.
        // It stays cut until ComeBackOnline() or a new run.
        Application::SetReachability(NetworkReachability::NotReachable);
        Tap("OneToFourStars");
        Tap("FeedbackText");
        Type(std::move(text));
        Tap("SubmitFeedback");
        RunFor(3);
    }

    void ComeBackOnline() {
        constexpr auto online = NetworkReachability::ReachableViaLocalAreaNetwork;
        Application::SetReachability(online);
        // Setting the reachability changes the state; the message is what tells listeners that it
        // has changed.
        Bus().Send(GlobalEvents::OnNetworkReachabilityChanged(online));
    }

    static bool HasSubmitted() {
        // Needs a saved controller record, as the loaded optional is read without a check.
        return DataCache::LoadData<Saved>(AppRatingController::AppRatingControllerSaveKey)->HasSubmittedAFakeReview;
    }

    /// Runs for three seconds, and says whether anything came on screen meanwhile.
    bool ShowsAnything() {
        // 180 frames at 60 a second. Looking after each frame also catches something that shows
        // briefly and goes away.
        for (int frame = 0; frame < 180; ++frame) {
            RunFrames();
            if (!Inspection::Items().empty()) return true;
        }
        return false;
    }

    AppRatingModule* Module = nullptr;
};

TEST_F(AppRating, EleventhCheckAsksAndThenNotForSevenDays) {
    Start();
    PassQuietChecks();
    ASSERT_TRUE(Check());
    EXPECT_EQ(BannedAds(), 2);
    Tap("CloseRating");
    RunFor(0.5);
    EXPECT_FALSE(IsVisible(Question));
    EXPECT_EQ(BannedAds(), 0);

    StartNewRun(6.9);
    EXPECT_FALSE(Check());
    // Seven days after the question, one check is enough: the saved count is still past the
    // minimum, so there are no ten quiet rounds again.
    StartNewRun(0.1);
    ASSERT_TRUE(Check());
    PressKey(Key::Back);
    EXPECT_EQ(BannedAds(), 0);

    StartNewRun(2);
    EXPECT_FALSE(Check());
    // Two days are too few for the interval of seven, but the fetched value lowers it to 2 and
    // takes effect in the same run.
    Remote().Values["AppRatingConfig"] = R"({"AppRatingDaysInterval": 2})";
    Remote().EndFetch();
    ASSERT_TRUE(Check());
    TapAt({20, 20});
    EXPECT_EQ(BannedAds(), 0);
}

TEST_F(AppRating, OfflineChecksAreCountedAndSaved) {
    Start();
    Application::SetReachability(NetworkReachability::NotReachable);
    PassQuietChecks();
    EXPECT_FALSE(Check());
    StartNewRun();
    // The ten quiet checks and the eleventh were all counted offline and saved. The new run is
    // online again and asks at its first check.
    EXPECT_EQ(Module->Data().EventCount, 11);
    EXPECT_TRUE(Check());
}

TEST_F(AppRating, ManualHandlingWaitsForTheTrigger) {
    Configurations().Get<AppRatingConfiguration>().IsHandledManually = true;
    Start();
    Check();
    // The round that Check() ended was not counted; under manual handling TriggerEvent() does
    // that.
    EXPECT_EQ(Module->Data().EventCount, 0);
    Module->TriggerEvent();
    EXPECT_EQ(Module->Data().EventCount, 1);
}

TEST_F(AppRating, FiveStarsOpensTheStoreAndEndsTheAsking) {
    Start();
    PassQuietChecks();
    ASSERT_TRUE(Check());
    Tap("FiveStars");
    WaitFor("App store");
    EXPECT_THAT(Journalled("store", "open_page"), testing::ElementsAre(Json({{"package", "com.example.cards"}})));

    // 30 days is well past the interval, so it is the answer and not the date that keeps the view
    // away.
    StartNewRun(30);
    EXPECT_FALSE(Check());
}

TEST_F(AppRating, FewerStarsFilesTheFeedbackWithoutAForm) {
    Start();
    // Shared with the callback that the module holds, so the counter lives as long as either needs
    // it.
    const auto promotions = std::make_shared<int>();
    Module->PassGamePromotionPopup([promotions] { ++*promotions; });
    PassQuietChecks();
    ASSERT_TRUE(Check());
    Tap("OneToFourStars");
    Tap("FeedbackText");
    Type("Too many ADS");
    Tap("SubmitFeedback");
    RunFor(2);

    // The view has closed and no support form has opened in its place, yet the ticket is filed
    // with a fixed requester.
    EXPECT_TRUE(Inspection::Items().empty());
    EXPECT_EQ(BannedAds(), 0);
    EXPECT_EQ(*promotions, 1);
    ASSERT_EQ(TicketCount(), 1);
    const Json ticket = Ticket(1);
    EXPECT_EQ(ticket["subject"], "Rating Feedback Cards Studio Android 1.2 " +
                                     std::to_string(Tessora::Builder::BuildNumber::GetBuildNumber()));
    EXPECT_EQ(ticket["comment"]["body"], "Too many ADS");
    EXPECT_EQ(ticket["requester"], Json({{"name", "App Rating User"}, {"email", "crd@crd.com"}}));
    EXPECT_EQ(ticket["tags"], Json::array({"ticket_type_app_rating"}));
    EXPECT_EQ(ticket["custom_fields"].size(), 22);

    StartNewRun(30);
    EXPECT_FALSE(Check());
}

TEST_F(AppRating, FeedbackThatSupportDidNotGetIsResentQuietlyAtTheNextChance) {
    Start();
    GiveFeedbackOffline("Too slow");
    EXPECT_EQ(TicketCount(), 0);
    EXPECT_FALSE(HasSubmitted());
    // The answer counts from the moment it is given, even while its ticket is still waiting to be
    // sent.
    EXPECT_FALSE(Module->TryShowFakeAppRating()) << "the player has answered";

    ComeBackOnline();
    EXPECT_FALSE(ShowsAnything());
    ASSERT_EQ(TicketCount(), 1);
    EXPECT_EQ(Ticket(1)["comment"]["body"], "Too slow");
    EXPECT_TRUE(HasSubmitted());

    // ShowFakeAppRating() shows the view even after an answer, unlike TryShowFakeAppRating(). This
    // second text is left for the next run to send, where the first went out when the network
    // returned.
    GiveFeedbackOffline("Too fast");
    EXPECT_EQ(TicketCount(), 1);
    StartNewRun();
    EXPECT_FALSE(ShowsAnything());
    ASSERT_EQ(TicketCount(), 2);
    EXPECT_EQ(Ticket(2)["comment"]["body"], "Too fast");

    StartNewRun();
    RunFor(3);
    EXPECT_EQ(TicketCount(), 2) << "each is filed once";
}

TEST_F(AppRating, EmptyFeedbackWaitsAndCountsLikeAnyOther) {
    Start();
    // An empty text must still be kept as waiting feedback, so emptiness cannot stand for "nothing
    // to send".
    GiveFeedbackOffline("");
    StartNewRun();
    RunFor(3);
    ASSERT_EQ(TicketCount(), 1);
    EXPECT_EQ(Ticket(1)["comment"]["body"], "");
    EXPECT_TRUE(HasSubmitted());
    StartNewRun(30);
    EXPECT_FALSE(Module->TryShowFakeAppRating());
}

TEST_F(AppRating, DamagedWaitingFeedbackIsLoggedAndDropped) {
    // Written past DataCache, so the stored text itself cannot be decoded. Once dropped it does
    // not count as an answer, and the view may still be shown.
    PreferenceStore::SetString(AppRatingController::PendingFeedbackKey, "not Base64");
    Start();
    EXPECT_THAT(Logged(LogLevel::Error), testing::Contains(testing::HasSubstr("waiting rating feedback")));
    EXPECT_FALSE(DataCache::HasData(AppRatingController::PendingFeedbackKey));
    EXPECT_TRUE(Module->TryShowFakeAppRating());
}

TEST_F(AppRating, LegacyRecordIsSavedAnewAtOnce) {
    // The final 1 would be lost if the value passed through a double, which cannot hold whole
    // numbers of this size exactly.
    constexpr std::int64_t ticks = 638'000'000'000'000'001;
    DataCache::SaveLong(AppRatingController::AppRatingControllerPreMigration, ticks);
    Start();
    EXPECT_FALSE(DataCache::HasData(AppRatingController::AppRatingControllerPreMigration));
    EXPECT_EQ(
        DataCache::LoadData<Saved>(AppRatingController::AppRatingControllerSaveKey).value().LastTimeUserTriedToRate,
        ticks);
    StartNewRun();
    EXPECT_FALSE(Module->TryShowFakeAppRating());
}

TEST_F(AppRating, AMistypedMemberForgetsNoAnswer) {
    // Three members have the wrong type, and reading must go on past them: losing DontShow would
    // bring the question back to a player who refused it.
    DataCache::SaveString(AppRatingModule::DataPrefsKey, R"({"LaunchCount":"4","EventCount":2.5,"RateClicked":true,
                                                             "DontShow":true,"AppVersion":7})");
    Start();
    EXPECT_TRUE(Module->Data().DontShow);
    EXPECT_TRUE(Module->Data().RateClicked);
    EXPECT_FALSE(Module->Data().AppVersion);
}

TEST_F(AppRating, ACountBelowZeroIsReadAsNone) {
    // A count kept at -5 would put the question off by five more checks.
    DataCache::SaveString(AppRatingModule::DataPrefsKey, R"({"LaunchCount":-1,"EventCount":-5})");
    Start();
    EXPECT_GE(Module->Data().LaunchCount, 0);
    EXPECT_EQ(Module->Data().EventCount, 0);
}

TEST_F(AppRating, DamagedRecordIsReportedAndBlocksTheView) {
    DataCache::SaveString(AppRatingController::AppRatingControllerSaveKey, "{");
    // Recording begins before Start(), because the damaged record is reported while the module is
    // being created.
    const auto& errors = Record<Mediator::LogException>();
    Start();
    EXPECT_EQ(errors.size(), 1);
    // An unreadable record cannot tell whether the player has answered, so the view is held back.
    EXPECT_FALSE(Module->TryShowFakeAppRating());
}

TEST_F(AppRating, ItsCheckAndCountAreNotReachedByName) {
    using TessoraCore::Utilities::Extensions::ReflectionExtensions::CallViaReflection;
    Start();
    PassQuietChecks();  // the check that was reached now would count and ask
    const int count = Module->Data().EventCount;

    // False is also what a check would return that ran and did not ask, so the count, the screen
    // and the log are looked at as well.
    EXPECT_FALSE(CallViaReflection<bool>(*Module, "TryShowAppRatingPopup"));
    CallViaReflection(*Module, "IncreaseEventCount");
    RunFor(0.5);
    EXPECT_EQ(Module->Data().EventCount, count);
    EXPECT_FALSE(IsVisible(Question));
    EXPECT_THAT(Logged(LogLevel::Exception),
                testing::AllOf(testing::Contains(testing::HasSubstr("Method TryShowAppRatingPopup on object of type")),
                               testing::Contains(testing::HasSubstr("Method IncreaseEventCount on object of type"))));
}

TEST_F(AppRating, NativeDialogLeadsToTheStoreOnlyFromFourStars) {
    Start();
    // Three stars end with a plain OK and no offer of the store, but still count as having rated.
    AnswerNativeDialog({"Star 3", "Rate", "OK"});
    EXPECT_TRUE(Module->Data().RateClicked);
    AnswerNativeDialog({"Star 4", "Rate", "Not now"});
    EXPECT_TRUE(Journalled("store", "open_page").empty());
    // No star is tapped this time, and Rate still leads to the offer to write a review.
    AnswerNativeDialog({"Rate", "Write a review"});
    EXPECT_EQ(Journalled("store", "open_page").size(), 1);
}

TEST_F(AppRating, LaterPausesForADayAndNeverStopsTheCount) {
    Start();
    PassQuietChecks();
    AnswerNativeDialog({"Later"});
    // The pause lasts a day: 0.99 days is too early, and another 0.02 makes 1.01.
    StartNewRun(0.99);
    EXPECT_FALSE(Check());
    StartNewRun(0.02);
    EXPECT_TRUE(Check());

    AnswerNativeDialog({"No thanks"});
    StartNewRun(30);
    // Read after the new run has started, so the comparison covers the check alone. After "No
    // thanks" a round is no longer counted.
    const int count = Module->Data().EventCount;
    EXPECT_FALSE(Check());
    EXPECT_EQ(Module->Data().EventCount, count);
}

TEST_F(AppRating, IosOffersItsOwnPromptToAPlayerWhoHasRated) {
    Profile.Platform = RuntimePlatform::IPhone;
    StartNewRun();
    Module->Data().RateClicked = true;
    // False speaks for the module's own view. That the platform's prompt was offered shows in the
    // reminder date, which is set within two frames.
    EXPECT_FALSE(Module->TryShowFakeAppRating());
    RunFrames(2);
    EXPECT_NE(Module->Data().DateReminderPressed, 0);
}

TEST_F(AppRating, EditorAlertShowsItsTextsAndCanBeClosed) {
    Profile.IsEditor = true;
    StartNewRun();
    Module->ShowNativeRatingPopup();
    WaitFor("ShowRatingPopup");
    Shot("editor-alert");

    const auto answers = std::make_shared<int>();
    // The new alert replaces the one on screen. There is one action for two buttons, and it
    // belongs to the first, "Yes".
    EditorUiDialog::Alert("", "Sure?", {"Yes", "No"}, {[answers] { ++*answers; }});
    RunFrames(2);
    EXPECT_FALSE(IsVisible("ShowRatingPopup"));
    // The first button stands on the right, and labels are shown in capitals.
    EXPECT_LT(Inspection::Find("NO").value().Bounds.Center().X, Inspection::Find("YES").value().Bounds.Center().X);
    Tap("YES");
    EXPECT_EQ(*answers, 1);
    EXPECT_TRUE(Inspection::Items().empty());
}

TEST(RatingTextChecker, FindsWholeWordsForAdvertisingInAnyCase) {
    for (const auto* text : {"One Ad, then another", "ADVERTS!", "zu viel werbun", "ΔΙΑΦΗΜΊΣΕΙΣ", "la PUBLICITÉ"}) {
        EXPECT_TRUE(RatingTextChecker::CheckText(text)) << text;
    }
    // Digits, underscores and accented letters count as parts of a word, so "ad2", "ad_1" and
    // "adé" do not contain the word "ad".
    for (const auto* text : {"", "a great game", "bad download", "ad_1 ad2", "éad adé"}) {
        EXPECT_FALSE(RatingTextChecker::CheckText(text)) << text;
    }
    // A term of two words does not match the same letters written without the space.
    EXPECT_FALSE(RatingTextChecker::CheckIsMatch("reklamyapmak", "reklam yapmak"));
}

}  // namespace
