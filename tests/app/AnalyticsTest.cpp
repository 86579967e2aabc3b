/*
 * Launches the real app against services that journal their calls, and checks what reaches the
 * analytics, social and attribution services and the crash reporter. A test prepares the profile,
 * the consent flag and the settings file before it launches, because the launch depends on them.
 * Then it sends messages over the bus, lets time run, and reads the journals back by call and
 * event name. One parameterised fixture repeats the consent flow for several ways in which the
 * social service's start can go.
 */
#include <algorithm>

#include "app/AppTest.h"
#include "base/Files.h"
#include "base/text/Format.h"
#include "desktop/services/RemoteConfigService.h"
#include "engine/tasks/OutsideWait.h"
#include "framework/bus/IMediator.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "framework/bus/messages/ApplicationMessages.h"
#include "framework/bus/messages/SharedMessages.h"
#include "framework/contracts/ads/AdMessages.h"
#include "framework/contracts/attribution/CrossPromoMessages.h"
#include "framework/contracts/consent/IConsent.h"
#include "framework/contracts/customevents/ICustomEventLib.h"
#include "framework/contracts/facebook/LogPurchase.h"
#include "framework/contracts/firebase/FirebaseConfiguration.h"
#include "framework/contracts/firebase/FirebaseResponses.h"
#include "framework/contracts/installation/IInstallationInfo.h"
#include "framework/contracts/remoteconfig/IRemoteConfig.h"
#include "framework/modules/Services.h"

namespace {

using namespace TessoraCore;
using namespace TessoraCore::Analytics;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Turns the journals into plain lists in the order of the calls. A list's size is the number of
// arrivals, so `SizeIs(1)` catches a lost event as well as one that came twice.
class AnalyticsTest : public AppTest {
protected:
    /// Launches with the terms accepted, and waits until the remote settings are in and the services have answered.
    void Start() {
        Relaunch();
        ASSERT_TRUE(RunUntil(IsFetched, 0.5));
        RunFor(0.2);
    }

    static bool IsFetched() {
        // `RunUntil` asks this from the first frames on, when the service may not be registered
        // yet, so the pointer is tested before the status.
        return Services::RemoteConfig() &&
               Services::RemoteConfig()->Status() == Firebase::RemoteConfig::Status::Fetched;
    }

    template <class Message>
    static void Send(Message message) {
        Services::Mediator()->Send(std::move(message));
    }

    /// The parameters of each event of that name that has reached the service.
    std::vector<Json> Received(std::string_view service, std::string_view name) const {
        // An event without parameters still adds an element, so the list can be used for counting
        // too.
        return Named(service, "log_event", name, "parameters");
    }
    std::vector<Json> PropertyValues(std::string_view name) const {
        return Named("analytics", "set_user_property", name, "value");
    }

    std::vector<std::string> CrashReports() const {
        std::vector<std::string> reports;
        for (const Json& call : Journalled("crash_reporter", "log_exception")) reports.push_back(call["message"]);
        return reports;
    }

    // The keys differ, p0 to p25 for a count of 26, so that a test of the number of parameters
    // does not run into the handling of duplicates.
    static std::vector<TsParameter> Numbered(int count) {
        std::vector<TsParameter> parameters;
        for (int i = 0; i < count; ++i) parameters.emplace_back(Format("p{0}", i), i);
        return parameters;
    }

private:
    std::vector<Json> Named(std::string_view service, std::string_view call, std::string_view name,
                            const char* member) const {
        std::vector<Json> found;
        for (const Json& details : Journalled(service, call)) {
            // `member` picks what is kept of a matching call: the parameters of an event, or the
            // value of a user property.
            if (details["name"] == name) found.push_back(details[member]);
        }
        return found;
    }
};

TEST_F(AnalyticsTest, AFreshInstallIsAFirstLaunchAndTheGateOpensWithinAFewFrames) {
    // The expected types stand in the order of the launches: the first finds an empty data folder,
    // and the second finds what the first left there. The two launches also make up the session
    // count checked after the loop.
    for (const auto expected : {InstallationInfo::LaunchTypes::FirstLaunch, InstallationInfo::LaunchTypes::Normal}) {
        Relaunch();
        RunFrames(6);
        EXPECT_TRUE(Services::Mediator()->TryGetLastMessage<Initialization::CanProceedToGameplay>());
        EXPECT_EQ(Services::InstallationInfo()->LaunchType(), expected);
    }
    EXPECT_EQ(Services::CustomEventLib()->NumSessionsPlayedSinceInstallation(), 2);
    EXPECT_THAT(Logged(LogLevel::Error), IsEmpty());
}

TEST_F(AnalyticsTest, WhatComesBeforeConsentWaitsForItHoweverLongAndArrivesOnce) {
    // The file has to be there before the launch that fetches it. A minimum of 0 for
    // `EndGameScreen` holds before any hand has been played, so the rule fires without a game.
    WriteFile(Device().Folder.DeviceFiles() / Desktop::RemoteConfigService::ServerFile,
              R"({"custom_events_config": {"Conditions": [
                  {"Name": "launched", "Limit": {}, "Conditions": [[{"Metric": "EndGameScreen", "MinValue": 0}]]}]}})");
    AsksForConsent = true;
    Launch();
    Do("until AcceptConsent");
    Send(AnalyticsEvent("early", TargetProviders::All));
    Running().Step(TimeSpan::FromMinutes(3));  // longer than the bus keeps its messages
    RunFor(1);
    // The whole journals are empty, not just the event lists: before consent these services get no
    // call of any kind.
    EXPECT_THAT(JournalOf("analytics"), IsEmpty());
    EXPECT_THAT(JournalOf("social"), IsEmpty());
    EXPECT_THAT(JournalOf("attribution"), IsEmpty());

    Do("tap AcceptConsent\nwait 1");
    // Both the event sent by hand and the one that the rule raised were held back, and each must
    // come out once for each service.
    for (const char* service : {"analytics", "social", "attribution"}) {
        EXPECT_THAT(Received(service, "early"), SizeIs(1)) << service;
        EXPECT_THAT(Received(service, "launched"), SizeIs(1)) << service;
    }
}

TEST_F(AnalyticsTest, AVariantReachesTheServiceOnceAfterMinutesOnTheConsentScreen) {
    AsksForConsent = true;
    Launch();
    Do("until AcceptConsent");
    Running().Step(TimeSpan::FromMinutes(3));
    Send(AnalyticsEvent("meanwhile"));  // the bus keeps what came within two minutes of it
    Do("tap AcceptConsent\nwait 1");
    EXPECT_THAT(Received("analytics", "rcid_0"), SizeIs(1));

    // The count must be unchanged after another launch on the same data folder, where consent is
    // already stored and the variant already known.
    Relaunch();
    RunFor(1);
    EXPECT_THAT(Received("analytics", "rcid_0"), SizeIs(1));
}

TEST_F(AnalyticsTest, ARuleReachesAttributionWhileTheAnalyticsServiceIsOff) {
    WriteFile(Device().Folder.DeviceFiles() / Desktop::RemoteConfigService::ServerFile,
              R"({"custom_events_config": {"Conditions": [
                  {"Name": "launched", "Limit": {}, "Conditions": [[{"Metric": "EndGameScreen", "MinValue": 0}]]}]}})");
    App::Catalogues parts = App::ShippedCatalogues();
    // Overrides one configuration in the shipped catalogue and leaves the rest as it is. It has to
    // be done before the launch, which takes the catalogue over.
    parts.Configurations.Override<Firebase::FirebaseConfiguration>([](auto& firebase) { firebase.Enabled = false; });
    Launch(std::move(parts));
    RunFor(1);
    EXPECT_THAT(Received("attribution", "launched"), SizeIs(1));
    EXPECT_THAT(JournalOf("analytics"), IsEmpty());
}

TEST_F(AnalyticsTest, TheAnalyticsServiceGetsOnlyWhatFitsItsRules) {
    Start();
    // The space becomes an underscore and the name is cut to 40 characters: "long_" is 5, which
    // leaves 35 of the 40 n's. The value is cut from 150 to 100, while the reserved prefix `ga_`
    // and the missing value cost their parameters but not the event.
    Send(AnalyticsEvent("long " + std::string(40, 'n'),
                        {{"a b", std::string(150, 'v')}, {"ga_x", 1}, {"none", std::nullopt}, {"half", 0.5}}));
    EXPECT_THAT(Received("analytics", "long_" + std::string(35, 'n')),
                ElementsAre(Json{{"a_b", std::string(100, 'v')}, {"half", 0.5}}));
    // Four reports, in this order: the name's length, the value's length, the prefix and the
    // conversion. The first quotes "long_n", so the space is replaced before the length is judged,
    // and the replacement itself is not reported.
    EXPECT_THAT(CrashReports(),
                ElementsAre(HasSubstr(R"(Event name "long_n)"), HasSubstr(R"(Parameter value "v)"),
                            HasSubstr(R"("ga_x" is not allowed)"), HasSubstr(R"(Couldn't convert parameter "none")")));

    // The event with 26 parameters is dropped whole instead of being trimmed, so the one arrival
    // is the second event, which is exactly at the limit.
    for (const int count : {26, 25}) Send(AnalyticsEvent("many", Numbered(count)));
    EXPECT_THAT(Received("analytics", "many"), ElementsAre(SizeIs(25)));
    EXPECT_THAT(
        Logged(LogLevel::Error),
        Contains(
            R"(FirebaseProvider: Event "many" has too many parameters (26). Firebase allows up to 25 parameters..)"));

    // In turn a reserved prefix, a reserved name, a leading digit and a letter outside ASCII.
    for (const char* name : {"firebase_x", "session_start", "1st", "café"}) {
        Send(AnalyticsEvent(name));
        EXPECT_THAT(Received("analytics", name), IsEmpty()) << name;
    }

    Send(UserProperty("user_id", "me"));
    // User properties have tighter limits than events: the name is cut from 30 to 24 characters
    // and the value from 40 to 36.
    Send(UserProperty(std::string(30, 'p'), std::string(40, 'v')));
    EXPECT_THAT(PropertyValues("user_id"), IsEmpty());
    EXPECT_THAT(PropertyValues(std::string(24, 'p')), ElementsAre(std::string(36, 'v')));
}

TEST_F(AnalyticsTest, TheSocialAndAttributionServicesHaveRulesOfTheirOwn) {
    Start();
    // This service keeps the space in the name, keeps the first of two equal keys, and gets a
    // placeholder text for a missing value. The event's own `app_version` wins over the app's, and
    // `evt_source` is added.
    Send(AnalyticsEvent("like it", TargetProviders::Facebook,
                        {{"app_version", "mine"}, {"n", 1}, {"n", 2}, {"none", std::nullopt}}));
    const Json liked{
        {"app_version", "mine"}, {"n", 1}, {"none", "conversion_failed"}, {"evt_source", "ts_facebook_manager"}};
    EXPECT_THAT(Received("social", "like it"), ElementsAre(liked));
    EXPECT_THAT(CrashReports(), SizeIs(2));
    // Looked up under the name that the analytics rules would have given it, since "like it" could
    // not be found there in any case.
    EXPECT_THAT(Received("analytics", "like_it"), IsEmpty());

    const std::string longest(1000, 'v');
    // A key of 51 characters, a value with a line break and a value of 1001 characters each cost
    // their own parameter. A value of exactly 1000 passes, and the number 2 arrives as text.
    Send(AnalyticsEvent(
        "a", TargetProviders::AppsFlyer,
        {{std::string(51, 'p'), 1}, {"lines", "a\nb"}, {"over", longest + "v"}, {"fits", longest}, {"n", 2}}));
    Send(AnalyticsEvent(std::string(101, 'a'), TargetProviders::AppsFlyer));
    EXPECT_THAT(Received("attribution", "a"), ElementsAre(Json{{"fits", longest}, {"n", "2"}}));
    EXPECT_THAT(Received("attribution", std::string(101, 'a')), IsEmpty());
    // Two reports from the social event above, and four more: the long key, the line break, the
    // long value and the event name of 101 characters.
    EXPECT_THAT(CrashReports(), SizeIs(6));
}

TEST_F(AnalyticsTest, AdRevenueReachesAllThreeServices) {
    Start();
    // The amount is in millionths: 250'000 is 0.25 dollars. The analytics service gets it both
    // ways, as 0.25 in one event and as the raw count in another.
    Send(Ads::AdPaid(Ads::Types::AdType::Interstitial, 250'000, "network", "unit", "USD"));
    const Json impression = Received("analytics", "ad_impression_revenue").at(0);
    EXPECT_THAT(impression, SizeIs(6));
    EXPECT_EQ(impression["value"], 0.25);
    EXPECT_EQ(Received("analytics", "ad_revenue").at(0)["valuemicros"], 250'000);

    const Json attributed = Journalled("attribution", "log_ad_revenue").at(0);
    EXPECT_EQ(attributed["revenue"], 0.25);
    EXPECT_EQ(attributed["parameters"]["ad_type"], "interstitial");
    EXPECT_EQ(attributed["parameters"]["placement"], "");

    // One parameter goes in and three arrive, so two are added on the way. `back()` picks this
    // purchase even if the paid ad has logged one before it.
    Send(Facebook::LogPurchase(Decimal(), "USD", {{"kind", "ads"}}));
    EXPECT_THAT(Journalled("social", "log_purchase").back()["parameters"], SizeIs(3));
}

TEST_F(AnalyticsTest, SocialTrackingFollowsTheTargetedAdsAnswerEvenAfterAFailedStart) {
    Start();
    // Withdrawn first and then given, so that each answer is a change; the last call in the
    // journal shows what the service was left with.
    Services::Consent()->Ads()->WithdrawConsent();
    EXPECT_EQ(Journalled("social", "set_advertiser_tracking").back()["enabled"], false);
    Services::Consent()->Ads()->GiveConsent();
    EXPECT_EQ(Journalled("social", "set_advertiser_tracking").back()["enabled"], true);

    // The profile takes effect at a launch, and `Start` relaunches. Consent was given just before,
    // so the withdrawal that follows is again a change to be passed on.
    Profile.Services["Social"] = ParseJson(R"({"Init": {"Kind": "Failure"}})");
    Start();
    Services::Consent()->Ads()->WithdrawConsent();
    EXPECT_EQ(Journalled("social", "set_advertiser_tracking").back()["enabled"], false);
    EXPECT_THAT(CrashReports(), ElementsAre(HasSubstr("Facebook failed to initialize")));
}

/// A way for the social service's start to go: its section of the profile.
struct SocialStartCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* Name;
    // The test also searches this text for `IsInitializedAtLaunch`, so the key's mere presence
    // counts as true, whatever value is given to it.
    const char* Behaviour;
    // Expects the warning that the start did not answer in time. It holds for a late answer as
    // well as for none.
    bool IsSilent = false;
    /// How often the service is told the answers: again by a start that ends after its limit.
    int Tellings = 1;
    /// Where the player is; in Germany, what the player answers on the platform's form.
    const char* Country = "US";
    // Null means that no form is waited for. Any other value also makes the test expect tracking
    // to be off at first, so it has to be a refusal.
    const char* FormAnswer = nullptr;

    // GoogleTest finds this by argument-dependent lookup and prints the name in place of the
    // object's bytes.
    friend void PrintTo(const SocialStartCase& start, std::ostream* out) { *out << start.Name; }
};

/// In a region that asks for consent.
class SocialStart : public AnalyticsTest, public testing::WithParamInterface<SocialStartCase> {};

// The order is the point: what the player answered must reach the service before the first event,
// even when the event was sent before the answer and the start fails or hangs.
TEST_P(SocialStart, TheServiceIsToldTheAnswersBeforeAnyEventAndEachChangeAfter) {
    const SocialStartCase& start = GetParam();
    Profile.Services["Social"] = ParseJson(start.Behaviour);
    Profile.Country = start.Country;
    AsksForConsent = true;
    Relaunch();
    Do("until AcceptConsent");
    Send(AnalyticsEvent("early", TargetProviders::Facebook));
    Do("tap AcceptConsent");
    if (start.FormAnswer) Do(std::string("until ") + start.FormAnswer + "\ntap " + start.FormAnswer);
    // With the limit of 10 s this waits 16 s, enough for the start that ends only after 12 s.
    RunFor(OutsideWait::Limit.TotalSeconds() + 6);

    const auto journal = JournalOf("social");
    // Gives the index of the first such call, or the journal's size if there is none. A missing
    // call is therefore caught by comparing with the size first, and a missing `log_event` by the
    // count of "early" further down.
    const auto first = [&journal](std::string_view call) {
        return std::ranges::find_if(journal, [call](const Json& entry) { return entry["call"] == call; }) -
               journal.begin();
    };
    const bool isActivated = std::string_view(start.Behaviour).find("IsInitializedAtLaunch") != std::string_view::npos;
    EXPECT_THAT(Journalled("social", "activate_app"), SizeIs(isActivated ? 1 : 0));
    for (const char* call : {"set_auto_log", "set_advertiser_tracking", "set_advertiser_id"}) {
        ASSERT_LT(first(call), std::ssize(journal)) << call;
        EXPECT_LT(first(call), first("log_event")) << call;
        if (isActivated) EXPECT_LT(first(call), first("activate_app")) << call;
    }
    EXPECT_THAT(Received("social", "early"), SizeIs(1));
    // A start that ends in time is told once. A late one is told when the app goes on without it,
    // and again when the start ends after all.
    EXPECT_THAT(Journalled("social", "set_auto_log"), SizeIs(start.Tellings));
    EXPECT_EQ(Journalled("social", "set_advertiser_tracking").front()["enabled"], start.FormAnswer == nullptr);
    // `Times(0)` turns the same matcher into a check that the warning is absent.
    EXPECT_THAT(Logged(LogLevel::Warning),
                Contains("The social service, asked to start, did not answer within 10 s; going on without it.")
                    .Times(start.IsSilent ? 1 : 0));

    Services::Consent()->Ads()->WithdrawConsent();
    EXPECT_EQ(Journalled("social", "set_advertiser_tracking").back()["enabled"], false);
}

// The late start takes 12000 ms against the limit of 10 s, so it expects both the warning and a
// second telling. The German case taps a refusal on the platform's form after accepting the terms.
INSTANTIATE_TEST_SUITE_P(
    , SocialStart,
    testing::Values(SocialStartCase{"Ending", "{}"},
                    SocialStartCase{"StartedAtTheLaunch", R"({"IsInitializedAtLaunch": true})"},
                    SocialStartCase{"Failing", R"({"Init": {"Kind": "Failure"}})"},
                    SocialStartCase{"NeverEnding", R"({"Init": {"Kind": "Silence"}})", true},
                    SocialStartCase{"EndingLate", R"({"Init": {"DelayMilliseconds": 12000}})", true, 2},
                    SocialStartCase{"StartedAtTheLaunchInGermanyAfterARefusal", R"({"IsInitializedAtLaunch": true})",
                                    false, 1, "DE", "Do not consent"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The answer to the system's tracking prompt outranks a later consent to targeted ads, so no call
// may switch tracking on, not even for a moment.
TEST_F(AnalyticsTest, OnAnIphoneTrackingThatThePlayerRefusedStaysOffForTheSocialService) {
    Profile.Platform = RuntimePlatform::IPhone;
    Relaunch();
    Do("until Do not track\ntap Do not track\nwait 1");
    Services::Consent()->Ads()->GiveConsent();
    for (const char* call : {"set_advertiser_tracking", "set_advertiser_id"}) {
        const auto switches = Journalled("social", call);
        // Without this an empty list would pass, since the loop would check nothing.
        ASSERT_THAT(switches, Not(IsEmpty())) << call;
        for (const Json& change : switches) EXPECT_EQ(change["enabled"], false) << call;
    }
}

TEST_F(AnalyticsTest, ACampaignIsReportedBeforeTheFetchAndOnlyAtTheFirstLaunch) {
    Profile.Services["Attribution"] = ParseJson(
        R"({"ConversionData": {"af_status": "Non-organic", "media_source": "network", "campaign": "game-UACAT12.us"}})");
    Start();
    const auto journal = JournalOf();
    // Entries of other calls may carry no name, hence the default. If the property was not set at
    // all, the search ends at the journal's end, the range after it is empty and the check fails.
    const auto category =
        std::ranges::find_if(journal, [](const Json& entry) { return entry["details"].value("name", "") == "ua_cat"; });
    EXPECT_TRUE(std::any_of(category, journal.end(), [](const Json& entry) { return entry["call"] == "fetch"; }));

    Start();
    // The category is taken from the campaign's name: "game-UACAT12.us" gives "12". A single
    // element after two launches shows that the second did not report it again.
    EXPECT_THAT(PropertyValues("ua_cat"), ElementsAre("12"));
    EXPECT_THAT(Received("analytics", "tk_attribution"),
                ElementsAre(Json{{"media_source", "network"}, {"campaign", "game-UACAT12.us"}}));
    EXPECT_THAT(Received("attribution", "af_login"), SizeIs(1));
}

TEST_F(AnalyticsTest, AnUnknownStatusIsReportedAndAMissingInstanceIdPutsTheLoginOff) {
    Profile.Services["Attribution"] = ParseJson(R"({"ConversionData": {"af_status": "Odd"}})");
    Profile.Services["Analytics"] = ParseJson(R"({"InstanceId": {"Kind": "Failure"}})");
    Start();
    EXPECT_THAT(CrashReports(), ElementsAre(HasSubstr("Appsflyer conversion data error")));
    EXPECT_THAT(PropertyValues("ua_cat"), ElementsAre("DEFAULT"));
    // The login event needs the instance id, so it is held back when the id fails, while the rest
    // of the attribution goes on.
    EXPECT_THAT(Received("attribution", "af_login"), IsEmpty());

    // Without its section the service behaves normally again, and the login that was put off goes
    // out at the next launch.
    Profile.Services.erase("Analytics");
    Start();
    EXPECT_THAT(Received("attribution", "af_login"), SizeIs(1));
}

TEST_F(AnalyticsTest, AnInstanceIdThatNeverComesIsAnsweredEmptyAfterTheBound) {
    Profile.Services["Analytics"] = ParseJson(R"({"InstanceId": {"Kind": "Silence"}})");
    Start();
    // The time spent in `Start` comes on top, so the limit has surely passed when the id is
    // requested.
    RunFor(OutsideWait::Limit.TotalSeconds());
    const auto answer = Services::Mediator()->Request<Firebase::FirebaseAnalyticsData>();
    RunFrames();
    ASSERT_TRUE(answer.IsDone());
    // The request completes with an empty id instead of hanging, and an empty id does not count
    // for the login.
    EXPECT_EQ(answer.Result()->AnalyticsId, "");
    EXPECT_THAT(Received("attribution", "af_login"), IsEmpty());
}

TEST_F(AnalyticsTest, AHandWithAdsLeavesItsEventsInOrderAndBreaksNoRule) {
    UseDevice("tester");
    Start();
    Do("play-hands 1\nuntil NextHand");

    const std::vector<std::string> milestones{"rcid_0", "tk_game_started", "ad_revenue", "tk_screen_show", "tk_round"};
    std::vector<std::string> firstSeen;
    for (const Json& event : Journalled("analytics", "log_event")) {
        const std::string name = event["name"];
        // Adds a name at its first appearance if it is a milestone. A second "tk_round" compares 1
        // with 1 and an unlisted event 0 with 0, so neither is added.
        if (std::ranges::count(milestones, name) > std::ranges::count(firstSeen, name)) firstSeen.push_back(name);
    }
    EXPECT_EQ(firstSeen, milestones);
    // Broken naming and size rules are reported here, so an empty list means that the game's own
    // events fit.
    EXPECT_THAT(CrashReports(), IsEmpty());
    EXPECT_EQ(Services::CustomEventLib()->TotalEndGame(), 1);
    EXPECT_EQ(Services::CustomEventLib()->TotalStartGame(), 1);
}

TEST_F(AnalyticsTest, AStoreClickIsAttributedAndShowsTheStoresPage) {
    Start();
    // The last argument, the place of the click, must come back as `opened_from`, and the first as
    // the package of the opened page.
    Send(AppsFlyer::CrossPromoStoreEvent("com.example.hearts", "house", "cross_promotion", "menu"));
    Do("until App store");
    EXPECT_EQ(Journalled("attribution", "attribute_and_open_store").at(0)["parameters"]["opened_from"], "menu");
    EXPECT_EQ(Journalled("store", "open_page").at(0)["package"], "com.example.hearts");
}

}  // namespace
