/*
 * Runs the European consent flow against a scripted platform: a launch stores JSON that tells the
 * platform's services to answer, delay, fail or stay silent, restarts the phone and creates a
 * manager. The tests then let time run around the limit of 7 s, tap through the consent form and
 * the privacy options, and count the events. The platform remembers an answer across launches, so
 * tests that launch in a loop reset the bridge where a later round must be asked again.
 */
#include <functional>

#include "core/storage/DataCache.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/contracts/deleteaccount/LocalDataWiped.h"
#include "privacy/consent/ConsentTest.h"
#include "privacy/consent/bridge/ConsentBridge.h"
#include "privacy/consent/providers/UmpConsentProvider.h"
#include "support/Shot.h"

namespace {

using namespace TessoraCore::Consent;
using Tessora::Modules::Consent::Providers::UmpConsentProvider;
using Tessora::Modules::Consent::UmpConsent::Bridge::ConsentBridge;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view TimeoutNotice = "ts_settings_consent_open_consent_form_error_message";

class UmpConsentProviderTest : public ConsentTest {
protected:
    /// As someone in Germany who has accepted the terms before.
    void Launch(std::string_view behaviour = "{}") {
        // With "{}" the information and the form arrive promptly; tests that need a delay or a
        // failure pass their own.
        Profile.Services["UmpConsent"] = ParseJson(behaviour);
        RestartIn("DE");
        // With the terms stored, only the answer about ads can hold up CanProceedToGameplay.
        DataCache::SaveInt("consent3_terms", 1);
        FlowEnds = 0;
        Withdrawals = 0;
        Consent = &CreateManager();
        // OnConsentGiven also fires when a flow ends without consent, so this counts ended flows
        // and not only given answers.
        Consent->Ads()->OnConsentGiven().Add([this] { ++FlowEnds; });
        Consent->Ads()->OnConsentWithdrawn().Add([this] { ++Withdrawals; });
    }

    void LaunchAndAnswer(std::string_view button, std::string_view behaviour = "{}") {
        Launch(behaviour);
        RunFor(0.5);
        TapAndSettle(button);
    }

    void TapAndSettle(std::string_view button) {
        Tap(button);
        RunFor(0.2);
    }

    ConsentManager* Consent = nullptr;
    int FlowEnds = 0;
    int Withdrawals = 0;
};

TEST_F(UmpConsentProviderTest, ARefusalSettlesTheQuestionAndIsRemembered) {
    Launch();
    // Longer than the 7 s limit, so the flow has ended once before the form is answered.
    RunFor(20);
    EXPECT_EQ(FlowEnds, 1) << "the start has gone on without consent, and the form is still up";
    EXPECT_EQ(Consent->Ads()->GetConsentStatus(), ConsentStatus::Required);
    TapAndSettle("Do not consent");
    EXPECT_EQ(FlowEnds, 1) << "the start went on without consent, and the refusal changes nothing";
    EXPECT_FALSE(Consent->Ads()->IsConsentGiven());

    Launch();
    RunFor(0.2);
    EXPECT_TRUE(Consent->CanProceedToGameplay());
    EXPECT_FALSE(Consent->Ads()->IsConsentGiven());
    // Obtained means that the question is settled, even when the answer was no.
    EXPECT_EQ(Consent->Ads()->GetConsentStatus(), ConsentStatus::Obtained);

    ConsentBridge::Instance().Reset();
    EXPECT_EQ(Consent->Ads()->GetConsentStatus(), ConsentStatus::Unknown);
}

TEST_F(UmpConsentProviderTest, AFailureEndsTheFlowOnceWithoutConsent) {
    const struct {
        const char* behaviour;
        const char* warning;
    } cases[] = {
        {R"({"InfoUpdate": {"Kind": "Failure"}})", "Failed to request consent info: "},
        {R"({"ConsentForm": {"Kind": "Failure"}})", "Failed to show consent form: "},
    };
    for (const auto& c : cases) {
        Launch(c.behaviour);
        // Far below the limit of 7 s, so it is the failure that lets the start go on. The 10 s
        // after it pass that limit and show that it ends nothing a second time.
        RunFor(0.2);
        EXPECT_TRUE(Consent->CanProceedToGameplay()) << c.behaviour;
        RunFor(10);
        EXPECT_EQ(FlowEnds, 1) << c.behaviour;
        EXPECT_FALSE(Consent->Ads()->IsConsentGiven());
        EXPECT_THAT(Logged(LogLevel::Warning), Contains(HasSubstr(c.warning)));
    }
}

TEST_F(UmpConsentProviderTest, ANativeCallThatThrowsEndsTheFlow) {
    Launch();
    // Replaced after the launch but before time runs, so the first request for the form meets the
    // throwing method.
    Device()
        .Java.Class("com.trelvok.android.umpconsent.UmpConsent")
        .Method("loadAndShowConsentFormIfRequired",
                [](const Platform::JavaObject&) { throw Platform::JavaError("x"); });
    RunFor(0.2);
    EXPECT_EQ(FlowEnds, 1);
    EXPECT_THAT(Logged(LogLevel::Exception), Contains(HasSubstr("Load and Show consent form native call failed.")));
}

TEST_F(UmpConsentProviderTest, AnAnswerAfterTheTimeoutBringsTheFormWhichTellsOnlyAChange) {
    // The start has already gone on without consent, so a refusal or no answer changes nothing and
    // adds no event, while Consent adds a second one.
    const struct {
        const char* tap;  // on the form that the late answer brought
        bool isGiven;
        int flowEnds;
    } cases[] = {
        {"Consent", true, 2}, {"Do not consent", false, 1}, {nullptr, false, 1},  // the form's own limit runs out
    };
    for (const auto& c : cases) {
        const char* name = c.tap ? c.tap : "no answer";
        // The information comes at 8 s, one second past the limit: at 7.5 s the flow has ended,
        // and at 8.5 s the form is up.
        Launch(R"({"InfoUpdate": {"DelayMilliseconds": 8000}})");
        RunFor(7.5);
        EXPECT_EQ(FlowEnds, 1) << name;
        RunFor(1);
        EXPECT_TRUE(IsVisible("Ads and your data")) << name;
        if (c.tap) TapAndSettle(c.tap);
        RunFor(10);

        EXPECT_EQ(FlowEnds, c.flowEnds) << name;
        EXPECT_EQ(Withdrawals, 0) << name;
        EXPECT_EQ(Consent->Ads()->IsConsentGiven(), c.isGiven) << name;
        ConsentBridge::Instance().Reset();  // so that the next launch asks again
    }
}

TEST_F(UmpConsentProviderTest, AFormThatIsNotAnsweredHoldsTheStartOnlyUntilTheTimeout) {
    const struct {
        const char* behaviour;
        bool canBeAnswered;
    } cases[] = {
        {R"({"ConsentForm": {"Kind": "Silence"}})", false},
        {R"({"ConsentForm": {"DelayMilliseconds": 9000}})", true},
    };
    for (const auto& c : cases) {
        Launch(c.behaviour);
        // The checks stand at 6.8 s and 7.2 s, on both sides of the limit. At 9.2 s the form
        // delayed by 9 s has come, and the silent one has not.
        RunFor(6.8);
        EXPECT_FALSE(Consent->CanProceedToGameplay()) << c.behaviour;
        RunFor(0.4);
        EXPECT_TRUE(Consent->CanProceedToGameplay()) << c.behaviour;
        EXPECT_FALSE(Consent->Ads()->IsConsentGiven()) << c.behaviour;
        EXPECT_EQ(FlowEnds, 1) << c.behaviour;

        RunFor(2);
        EXPECT_EQ(IsVisible("Ads and your data"), c.canBeAnswered) << c.behaviour;
        if (!c.canBeAnswered) continue;
        TapAndSettle("Consent");
        EXPECT_EQ(FlowEnds, 2);
        EXPECT_TRUE(Consent->Ads()->IsConsentGiven());
    }
    // One warning for each row; the log is kept across the restart between them.
    EXPECT_THAT(Logged(LogLevel::Warning), Contains(HasSubstr("consent form, did not answer within 7 s")).Times(2));
}

TEST_F(UmpConsentProviderTest, AnAnswerInThePrivacyOptionsSettlesAFlowThatHasNone) {
    Launch(R"({"ConsentForm": {"Kind": "Silence"}})");
    RunFor(1);
    // The flow is still waiting for its silent form, and the answer given here ends it well before
    // 7 s.
    Consent->ShowConsentForm();
    RunFor(0.5);
    TapAndSettle("Personalised ads");
    TapAndSettle("Save");
    EXPECT_TRUE(Consent->CanProceedToGameplay());
    EXPECT_TRUE(Consent->Ads()->IsConsentGiven());
    EXPECT_EQ(FlowEnds, 1);
    RunFor(10);
    EXPECT_EQ(FlowEnds, 1) << "the consent form's limit ends a flow that has ended";
}

TEST_F(UmpConsentProviderTest, ThePrivacyOptionsMayStayOpenAndChangeTheAnswer) {
    LaunchAndAnswer("Consent");
    Consent->ShowConsentForm([] { Log::Info("dismissed"); });
    // Longer than 7 s: the notice is for a form that does not come, not for one that stays open.
    RunFor(10);
    Shot("privacy-options");
    TapAndSettle("Personalised ads");
    TapAndSettle("Save");

    EXPECT_FALSE(IsVisible(TimeoutNotice));
    EXPECT_FALSE(IsVisible("Loading…"));
    EXPECT_FALSE(Consent->Ads()->IsConsentGiven());
    EXPECT_THAT(Logged(LogLevel::Info), Contains("dismissed").Times(1));
}

TEST_F(UmpConsentProviderTest, TheLoadingScreenOffersItsWayOutAtItsLimitAndSaysSoOnce) {
    const std::string line = "The form behind the loading screen did not answer within 7 s; going on without it.";
    LaunchAndAnswer("Consent");
    Consent->ShowConsentForm();
    // Stops a tenth of a second short of the limit, where neither the button nor the warning may
    // exist yet.
    RunFor(Tessora::Modules::Consent::Ui::LoadingScreenPatience.TotalSeconds() - 0.1);
    EXPECT_FALSE(IsVisible("Close"));
    EXPECT_THAT(Logged(LogLevel::Warning), Not(Contains(line)));
    RunFor(10);
    EXPECT_TRUE(IsVisible("Close"));
    EXPECT_THAT(Logged(LogLevel::Warning), Contains(line).Times(1));
}

TEST_F(UmpConsentProviderTest, AChangeInThePrivacyOptionsIsToldAsSoonAsTheFormCloses) {
    // The switch starts from the given answer and a tap turns it over, so the same two taps
    // withdraw consent in the first row and give it in the second. Cancel drops the change, and
    // Save without one is no news.
    const struct {
        const char* answer;
        std::vector<const char*> taps;
        bool isGiven;
        int givenEvents;
        int withdrawnEvents;
    } cases[] = {
        {"Consent", {"Personalised ads", "Save"}, false, 0, 1},
        {"Do not consent", {"Personalised ads", "Save"}, true, 1, 0},
        {"Consent", {"Personalised ads", "Cancel"}, true, 0, 0},
        {"Consent", {"Save"}, true, 0, 0},
    };
    for (const auto& c : cases) {
        LaunchAndAnswer(c.answer);
        // The launch has counted its own flow, so only the difference belongs to the privacy
        // options.
        const int flowEnds = FlowEnds;
        Consent->ShowConsentForm();
        RunFor(0.5);
        for (const char* button : c.taps) TapAndSettle(button);

        EXPECT_EQ(Consent->Ads()->IsConsentGiven(), c.isGiven) << c.answer << " " << c.taps.back();
        EXPECT_EQ(FlowEnds - flowEnds, c.givenEvents) << c.answer << " " << c.taps.back();
        EXPECT_EQ(Withdrawals, c.withdrawnEvents) << c.answer << " " << c.taps.back();
        ConsentBridge::Instance().Reset();  // so that the next launch asks again
    }
}

TEST_F(UmpConsentProviderTest, AChangeMadePastTheProviderIsToldAtOnce) {
    const auto bridge = []() -> auto& { return ConsentBridge::Instance(); };  // each launch has its own
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"a reset", [&] { bridge().Reset(); }},
        {"the privacy options",
         [&, this] {
             // Goes to the bridge directly and without callbacks, so the provider must notice the
             // change by itself.
             bridge().ShowPrivacyOptionsForm(nullptr, nullptr, nullptr);
             RunFor(0.5);
             TapAndSettle("Personalised ads");
             TapAndSettle("Save");
         }},
    };
    for (const auto& c : cases) {
        LaunchAndAnswer("Consent");
        const int flowEnds = FlowEnds;
        c.change();
        RunFrames();
        EXPECT_FALSE(Consent->Ads()->IsConsentGiven()) << c.name;
        EXPECT_EQ(Withdrawals, 1) << c.name;
        // Consent is already gone, so taking the answer away as well must not count as a second
        // withdrawal.
        bridge().Reset();
        RunFrames();
        EXPECT_EQ(Withdrawals, 1) << c.name << ": a reset that changes nothing is no news";
        EXPECT_EQ(FlowEnds, flowEnds) << c.name;
    }
}

TEST_F(UmpConsentProviderTest, AFinishedRequestsTimeoutLeavesALaterOneAlone) {
    LaunchAndAnswer("Consent", R"({"PrivacyOptionsForm": {"DelayMilliseconds": 3000}})");
    Consent->ShowConsentForm();
    RunFor(3.5);
    TapAndSettle("Cancel");
    RunFor(1.5);

    Consent->ShowConsentForm();
    // The first request began 5.2 s before the second, so by the end of this wait 7.7 s have
    // passed since then and its limit would have struck. The second is only 2.5 s old, and its
    // form, delayed by 3 s, is still to come.
    RunFor(2.5);
    EXPECT_FALSE(IsVisible(TimeoutNotice));
    EXPECT_TRUE(IsVisible("Loading…"));
    EXPECT_EQ(std::ranges::count(Scenes::Roots(), "LoadingScreen", &SceneObject::Name), 1);
}

TEST_F(UmpConsentProviderTest, AFormThatNeverComesIsReportedAndLeavesAWayOut) {
    LaunchAndAnswer("Consent", R"({"PrivacyOptionsForm": {"Kind": "Silence"}})");
    Consent->ShowConsentForm();
    RunFor(6.9);
    EXPECT_FALSE(IsVisible(TimeoutNotice));
    RunFor(0.4);
    EXPECT_TRUE(IsVisible(TimeoutNotice));

    TapAndSettle("misc_ok");
    Shot("loading-screen");
    TapAndSettle("Close");
    EXPECT_FALSE(IsVisible("Loading…"));
}

TEST_F(UmpConsentProviderTest, AFormThatFailsSaysWhyOnce) {
    LaunchAndAnswer("Consent");
    // Cut off only after the launch has been answered, so the privacy options are the first thing
    // to fail.
    Application::SetReachability(NetworkReachability::NotReachable);
    Consent->ShowConsentForm({}, [](const std::string& reason) { Log::Info("told: {}", reason); });
    RunFor(10);
    EXPECT_TRUE(IsVisible("Could not show consent form: The device is offline."));
    EXPECT_THAT(Logged(LogLevel::Info), Contains("told: The device is offline."));

    TapAndSettle("OK");
    EXPECT_FALSE(IsVisible(TimeoutNotice));
    EXPECT_FALSE(IsVisible("Loading…"));
}

TEST_F(UmpConsentProviderTest, NothingThatThePlatformAnswersAfterTheWipeIsTaken) {
    const struct {
        const char* open;  // at the wipe
        const char* behaviour;
        bool isPrivacyOptions;
        std::vector<const char*> taps;  // on the platform's form, which the app's wipe leaves where it is
    } cases[] = {
        {"the consent form", "{}", false, {"Consent"}},
        {"the information, which would bring the form", R"({"InfoUpdate": {"DelayMilliseconds": 3000}})", false, {}},
        {"the privacy options", "{}", true, {"Personalised ads", "Save"}},
        {"the privacy options, which never come", R"({"PrivacyOptionsForm": {"Kind": "Silence"}})", true, {}},
        {"the privacy options, which fail late",
         R"({"PrivacyOptionsForm": {"Kind": "Failure", "DelayMilliseconds": 3000}})",
         true,
         {}},
    };
    for (const auto& c : cases) {
        if (c.isPrivacyOptions) {
            LaunchAndAnswer("Consent", c.behaviour);
            Consent->ShowConsentForm([] { Log::Info("dismissed"); }, [](const std::string&) { Log::Info("failed"); });
        } else {
            Launch(c.behaviour);
        }
        RunFor(0.5);
        // Rows with privacy options have already ended a flow, so the count is compared with its
        // value at the wipe.
        const int flowEnds = FlowEnds;
        // Empties the store first and then tells the provider, so a record found afterwards under
        // DataKey could only have been written after the wipe.
        PreferenceStore::DeleteAll();
        Bus().Send(TessoraCore::DeleteAccount::LocalDataWiped());
        for (const char* button : c.taps) TapAndSettle(button);
        // Lets the late answers, due 3 s after they were asked for, and the 7 s limits pass.
        RunFor(10);

        EXPECT_EQ(FlowEnds, flowEnds) << c.open;
        EXPECT_EQ(Withdrawals, 0) << c.open;
        EXPECT_FALSE(DataCache::HasData(UmpConsentProvider::DataKey)) << c.open;
        EXPECT_FALSE(IsVisible("Ads and your data")) << c.open;
        EXPECT_FALSE(IsVisible(TimeoutNotice)) << c.open;
        ConsentBridge::Instance().Reset();  // so that the next launch asks again
    }
    // Holds for all rows together: neither callback may run once the data is wiped.
    EXPECT_THAT(Logged(LogLevel::Info), Not(Contains(testing::AnyOf("dismissed", "failed"))));
}

}  // namespace
