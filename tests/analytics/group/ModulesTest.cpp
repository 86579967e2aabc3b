/*
 * Checks which keys the Wendrix module hands to its adapter, and which events the bridge makes out
 * of what is sent on the bus. For the keys, a launch runs with an adapter that merely notes them;
 * the outcome depends on the settings, the configured environment, the test device flag and the
 * switches that an earlier launch fetched. For the events, the general adapter and the bridge are
 * started, messages go over the bus, and the bodies received after a tick are compared.
 * Configuration, menu flag and remote values have to be in place before the module is created,
 * since it decides on its keys there.
 */
#include "analytics/group/GroupTest.h"
#include "analytics/group/modules/WendrixGeneralAdapter.h"
#include "analytics/group/modules/WendrixModule.h"
#include "analytics/group/modules/WendrixTessoraEventBridge.h"
#include "framework/contracts/ads/PlaceholderAds.h"
#include "framework/contracts/customevents/PlaceholderCustomEventsLib.h"
#include "framework/contracts/deleteaccount/LocalDataWiped.h"

namespace {

using namespace Tessora::Modules::Wendrix;
using namespace TessoraCore;
using namespace testing;
using Ads::Types::AdType;

struct NotingAdapter : IWendrixAdapter {
    void Initialize(Mediator::IMediator&, LevelIndexGetter, std::string apiKey, std::string hmacKey) override {
        Keys = apiKey + " " + hmacKey;
    }
    // Keeps this text unless Initialize is called, so it also shows that the module left the
    // adapter alone.
    std::string Keys = "unused";
};

struct FakeMenu : DebugSystem::IDebugMenuController {
    void Open() override {}
    void Close() override {}
    bool IsEnabled() const override { return IsTestDevice; }
    bool IsTestDevice = false;
};

class GroupModules : public GroupTest {
protected:
    GroupModules() {
        WriteSettings({{"group_events.production.api_key", "prod-api"},
                       {"group_events.production.hmac_key", "prod-hmac"},
                       {"group_events.staging.api_key", "staging-api"},
                       {"group_events.staging.hmac_key", "staging-hmac"}});
    }

    Wendrix& StartModule(IWendrixAdapter& adapter) {
        Configure<WendrixConfiguration>().Environment = Configured;
        return Create<Wendrix>(adapter, Create<Ads::PlaceholderAds>(), Remote(), Bus(),
                               Create<CustomEventsLib::PlaceholderCustomEventsLib>(), Configurations(), Menu);
    }

    /// The keys of a launch whose fetch has already brought these switches.
    std::string KeysOfLaunch(const std::string& switches = "{}") {
        // The order makes the point: the fetch is over before the module starts, and yet its
        // switches must not act in this launch, only in the one after it.
        Restart();
        Remote().Values["WendrixData"] = switches;
        Remote().EndFetch();
        NotingAdapter adapter;
        const bool isInitialized = StartModule(adapter).IsInitialized();
        // The module's own word and the call to the adapter must agree, whichever way the launch
        // went.
        EXPECT_EQ(isInitialized, adapter.Keys != "unused");
        return adapter.Keys;
    }

    // Starts the general adapter in place of the noting one, and the bridge that listens on the
    // same bus.
    void StartAll() {
        Wendrix& module = StartModule(Create<General::WendrixGeneralAdapter>());
        Create<General::WendrixTessoraEventBridge>(module, Bus(), Create<Ads::PlaceholderAds>(), Remote());
    }

    WendrixEnvironment Configured = WendrixEnvironment::Production;
    FakeMenu Menu;
};

// Each launch shows what the one before it fetched. The first fetches IsProd false but still uses
// the production keys; the second uses staging and fetches ShouldInitialize false; the third stays
// unused and fetches no switches; the fourth is back on production, so an empty set clears the
// earlier ones.
TEST_F(GroupModules, RemoteSwitchesActFromTheNextLaunch) {
    Menu.IsTestDevice = true;
    EXPECT_EQ(KeysOfLaunch(R"({"IsProd":false})"), "prod-api prod-hmac");
    EXPECT_EQ(KeysOfLaunch(R"({"ShouldInitialize":false})"), "staging-api staging-hmac");
    EXPECT_EQ(KeysOfLaunch(), "unused");
    EXPECT_EQ(KeysOfLaunch(), "prod-api prod-hmac");
}

// The module goes on reporting the configured environment, staging, although the keys it hands
// over are the production ones, as IsTestDevice is false.
TEST_F(GroupModules, OnlyATestDeviceUsesTheStagingKeys) {
    Configured = WendrixEnvironment::Staging;
    NotingAdapter adapter;
    EXPECT_EQ(StartModule(adapter).Environment(), WendrixEnvironment::Staging);
    EXPECT_EQ(adapter.Keys, "prod-api prod-hmac");
}

TEST_F(GroupModules, StaysUnusedInTheEditorAndWithoutBothKeys) {
    Profile.IsEditor = true;
    EXPECT_EQ(KeysOfLaunch(R"({"ShouldInitialize":false})"), "unused");
    Profile.IsEditor = false;
    // The switch fetched by the launch in the editor has no effect here: otherwise
    // ShouldInitialize false would keep this launch unused.
    EXPECT_NE(KeysOfLaunch(), "unused");
    // Now there is an API key with no HMAC key beside it, and one without the other does not do.
    WriteSettings({{"group_events.production.api_key", "prod-api"}});
    EXPECT_EQ(KeysOfLaunch(), "unused");
}

// The 3 s before the round do not count, so it starts at 0. The clock then goes back an hour and
// 61 s pass; the result is 61000 ms, and not a negative time as a difference between clock
// readings would give.
TEST_F(GroupModules, EngagementTimeIgnoresAChangeOfTheClock) {
    StartAll();
    Running().Step(TimeSpan::FromSeconds(3));
    Bus().Send(Analytics::RoundStarted("Default"));
    Clock::SetNow(Clock::UtcNow().AddHours(-1));
    Running().Step(TimeSpan::FromSeconds(61));
    Bus().Send(Analytics::RoundFinished("Default", 7));
    Tick();
    EXPECT_THAT(Received("match_start"),
                ElementsAre(R"({"game_mode":"Default","level_index":0,"user_engagement_time_ms":0})"));
    EXPECT_THAT(Received("match"),
                ElementsAre(R"({"game_mode":"Default","level_index":0,"score":7,"user_engagement_time_ms":61000})"));
}

TEST_F(GroupModules, AdsAttributionAndTheAbTestBecomeEvents) {
    // The value is itself JSON, a string with its quotes. The group is reported as "default", as
    // none is given.
    Remote().Values["ab_test_name"] = R"("spring")";
    StartAll();
    // One paid ad of each type. Banner, native and interstitial all become "interstitial" events,
    // told apart by "type", while the rewarded one becomes "rewarded_video". Each of the four also
    // gives an "ad_revenue".
    for (const AdType type : EnumValues<AdType>) Bus().Send(Ads::AdPaid(type, 1500, "net", "unit", "USD"));
    Bus().Send(AppsFlyer::AttributionEvent("source", ""));
    Tick();
    EXPECT_THAT(Received("client_init_extended"), ElementsAre(R"({"ab_test":"spring","ab_test_group":"default"})"));
    EXPECT_THAT(Received("interstitial"), ElementsAre(R"({"network":"net","type":"banner","value":1500})",
                                                      HasSubstr(R"("native")"), HasSubstr(R"("interstitial")")));
    EXPECT_THAT(Received("rewarded_video"),
                ElementsAre(R"({"network":"net","placement_name":"default","value":1500})"));
    EXPECT_THAT(Received("ad_revenue"),
                AllOf(SizeIs(4), Contains(AllOf(StartsWith(R"({"ad_type":"Interstitial","local_currency":"USD",)"),
                                                HasSubstr(R"("micros_value":1500,"network":"net")")))));
    EXPECT_THAT(Received("attribution"), ElementsAre(R"({"media_source":"source"})"));
}

TEST_F(GroupModules, TheWipeOfTheAccountSilencesTheClient) {
    StartAll();
    Tick(3);
    // The events of the start have gone by now, so whatever is added after this copy was sent in
    // spite of the wipe.
    const auto sent = Service->Bodies();
    // Queued before the wipe but not yet sent: this event must neither go with the next tick nor
    // be written when the app quits.
    Bus().Send(Analytics::RoundStarted("Default"));
    Bus().Send(DeleteAccount::LocalDataWiped());
    Tick();
    Quit();
    EXPECT_EQ(Service->Bodies(), sent);
    EXPECT_FALSE(std::filesystem::exists(AppFile("Wendrix.data")));
}

}  // namespace
