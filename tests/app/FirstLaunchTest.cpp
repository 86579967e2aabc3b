/*
 * Follows a new user from the consent panel to the first game, by country, platform and state of
 * the network. A test describes the device in Profile, launches, and answers the panel with driver
 * commands. Progress is judged by two conditions, the message that opens the gate to gameplay and
 * the existence of a game, while the journal shows what outside services were told. Profile has to
 * be filled in before the launch that should see it.
 */
#include "app/AppTest.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "framework/bus/IMediator.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "framework/bus/messages/ApplicationMessages.h"
#include "framework/contracts/remoteconfig/IRemoteConfig.h"
#include "framework/contracts/remoteconfig/RemoteConfigConfiguration.h"
#include "framework/modules/Services.h"
#include "game/data/GameData.h"

namespace {

using namespace TessoraCore;
using Firebase::RemoteConfig::Status;
using testing::ElementsAre;
using testing::IsEmpty;

class FirstLaunchTest : public AppTest {
protected:
    // Set in the constructor because the fixture's SetUp runs after it and may already depend on
    // the flag.
    FirstLaunchTest() { AsksForConsent = true; }

    void LaunchToThePanelIn(std::string country) {
        Profile.Country = std::move(country);
        Relaunch();
        // Attached after Relaunch, so that it listens to the app now running, and before the panel
        // is answered, so that no answer is missed.
        Services::Mediator()->Listen([this](const Analytics::AnalyticsEvent& event) {
            if (event.EventId == "tk_targeted_ads") Answers.push_back(event.Parameters.at(0).ToString());
        });
        Do("until AcceptConsent");
    }

    static bool IsGateOpen() {
        // Looks up the last message sent, so the gate can be checked at any time after it opened.
        return Services::Mediator()->TryGetLastMessage<Initialization::CanProceedToGameplay>().has_value();
    }

    static bool HasGameStarted() {
        const auto* data = Scenes::Find<EuchreGame::GameData>();
        return data && data->GetGame();
    }

    /// The game starts seven seconds after Play, though that request of the platform never answers.
    void ExpectTheGameAfterTheSilenceOf(const char* request) {
        Profile.Services["UmpConsent"] = {{request, {{"Kind", "Silence"}}}};
        LaunchToThePanelIn("DE");
        RunFor(2);
        // The panel has been up for two seconds and the platform must not have been contacted yet.
        EXPECT_THAT(JournalOf("consent_platform"), IsEmpty());

        // Brackets the limit: the gate is still shut 6.8 seconds after Play and has to open within
        // the next 0.4, so between 6.8 and 7.2 seconds.
        Do("tap Play\nwait 6.8");
        EXPECT_FALSE(IsGateOpen());
        EXPECT_TRUE(RunUntil(IsGateOpen, 0.4));
        EXPECT_TRUE(RunUntil(HasGameStarted, 2));
    }

    std::vector<std::string> Answers;
};

TEST_F(FirstLaunchTest, InTheUnitedStatesTheGameWaitsForPlayOnce) {
    Launch();
    // Here the value 1 is stored without any tap, whereas the test for Canada finds no value until
    // the user answers.
    EXPECT_EQ(PreferenceStore::GetInt("targeted_ads"), 1);

    LaunchToThePanelIn("US");
    // Neither waiting nor the Back key may lead past the panel.
    Do("wait 5\nback");
    EXPECT_FALSE(HasGameStarted());
    Do("tap Play");
    EXPECT_TRUE(RunUntil(HasGameStarted, 2));
    EXPECT_FALSE(IsVisible("AcceptConsent"));
    EXPECT_THAT(Answers, ElementsAre("consent"));

    Relaunch();
    EXPECT_TRUE(RunUntil(IsGateOpen, 0.1));
    // Waits for whichever comes first, the game or the panel, and the next line then rules out the
    // panel. Waiting for the game alone would not show that the panel had stayed away.
    EXPECT_TRUE(RunUntil([] { return HasGameStarted() || IsVisible("AcceptConsent"); }, 5));
    EXPECT_FALSE(IsVisible("AcceptConsent"));
}

TEST_F(FirstLaunchTest, InCanadaNonRelevantAdsStoreARefusal) {
    LaunchToThePanelIn("CA");
    EXPECT_FALSE(PreferenceStore::HasKey("targeted_ads"));
    Do("tap NonRelevantAds");
    EXPECT_TRUE(RunUntil(HasGameStarted, 2));
    // With -1 as the default, a stored refusal of 0 can be told from a missing key.
    EXPECT_EQ(PreferenceStore::GetInt("targeted_ads", -1), 0);
    EXPECT_THAT(Answers, ElementsAre("no_consent"));
}

TEST_F(FirstLaunchTest, InGermanyThePlatformHearsNothingBeforePlayAndItsSilenceLastsSevenSeconds) {
    ExpectTheGameAfterTheSilenceOf("InfoUpdate");
}

TEST_F(FirstLaunchTest, InGermanyAConsentFormThatNeverAppearsHoldsTheGameSevenSeconds) {
    ExpectTheGameAfterTheSilenceOf("ConsentForm");
}

TEST_F(FirstLaunchTest, InGermanyALateAnswerOfThePlatformReachesEachReaderOnce) {
    // Eight seconds is later than the seven-second limit, so at 7.5 seconds the gate must be open
    // without the answer, which then arrives during play.
    Profile.Services["UmpConsent"] = {{"InfoUpdate", {{"DelayMilliseconds", 8000}}}};
    LaunchToThePanelIn("DE");
    std::vector<std::string> settings;
    Services::Mediator()->Listen([&settings](const Analytics::AnalyticsEvent& event) {
        if (event.EventId == "tk_targeted_ads_settings") settings.push_back(event.Parameters.at(0).ToString());
    });
    Do("tap Play\nwait 7.5");
    EXPECT_TRUE(IsGateOpen());
    Do("until Do not consent\nwait 10");  // the form that the late answer brought, past its own limit

    // Collects one member from each recorded call. Comparing the whole list with a single value
    // therefore checks both the value and that the call was made once.
    const auto told = [this](std::string_view service, std::string_view call, const char* member) {
        std::vector<bool> values;
        for (const Json& details : Journalled(service, call)) values.push_back(details.at(member));
        return values;
    };
    EXPECT_THAT(settings, ElementsAre("consent"));
    EXPECT_THAT(told("ads", "UpdateConsentStatus", "given"), ElementsAre(false));
    EXPECT_THAT(told("social", "set_advertiser_tracking", "enabled"), ElementsAre(false));
}

TEST_F(FirstLaunchTest, OnIosTrackingIsAskedAboutAfterTheTerms) {
    Profile.Platform = RuntimePlatform::IPhone;
    LaunchToThePanelIn("US");
    EXPECT_THAT(JournalOf("tracking"), IsEmpty());
    // The gate stays shut while the tracking question is open; only its answer lets the game go
    // on.
    Do("tap Play\nuntil Allow tracking\nwait 1");
    EXPECT_FALSE(IsGateOpen());
    Do("tap Allow tracking");
    EXPECT_TRUE(RunUntil(IsGateOpen, 0.5));
}

TEST_F(FirstLaunchTest, TheDisclaimersLinksOpenThePackagedPages) {
    LaunchToThePanelIn("US");
    const Rect text = Canvas::ScreenRect(*Scenes::FindObject("OptOutCountryView")->FindDescendant("Disclaimer"));
    // The two links are parts of one text, so they are hit by position. In a text 1000 wide and
    // 200 high the taps land 300 and 750 across and 30 up or down from Min(). New wording or
    // another line break can move the links away from these points.
    for (const float across : {0.3f, 0.75f}) TapAt(text.Min() + Vec2{text.Width * across, text.Height * 0.15f});

    const auto opened = Journalled("browser", "open");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0]["url"], "file:///android_asset/pages/terms.html");
    EXPECT_EQ(opened[1]["url"], "file:///android_asset/pages/privacy.html");
}

TEST_F(FirstLaunchTest, OfflineTheDefaultsAreServedAndTheGameStarts) {
    Profile.Network = NetworkReachability::NotReachable;
    Restart();
    App::Catalogues catalogues = App::ShippedCatalogues();
    // The default has to be in the catalogue before Launch takes it over by move.
    catalogues.Configurations.Override<Firebase::RemoteConfigConfiguration>(
        [](auto& remote) { remote.defaults["greeting"] = "hello"; });
    Launch(std::move(catalogues));
    Do("until AcceptConsent\ntap Play");
    // Added while the fetch is still under way. The callback must come once even though the fetch
    // fails, and the default must still be served afterwards.
    Services::RemoteConfig()->OnConfigFetched().Add([] { Log::Info("fetch ended"); });

    EXPECT_TRUE(RunUntil(HasGameStarted, 2));
    EXPECT_TRUE(RunUntil([] { return Services::RemoteConfig()->Status() == Status::FetchingError; }, 15));
    EXPECT_EQ(Services::RemoteConfig()->GetString("greeting"), "hello");
    EXPECT_THAT(Logged(LogLevel::Info), testing::Contains("fetch ended").Times(1));
}

}  // namespace
