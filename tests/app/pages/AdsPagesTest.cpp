/*
 * Opens the debug pages for ads and paid events, works their buttons and fields, and reads the
 * pages back as text. Results that matter outside the page are checked at their source: the
 * revenue statistics, or the rectangle of the placeholder on screen. Served values and the consent
 * flag are set before Start, so they are in place when the modules come up. The text for
 * post-bidding is tested alone, as a plain function.
 */
#include "ads/Ads.h"
#include "app/pages/PagesTest.h"
#include "debug/controls/InputControl.h"
#include "debug/pages/ads/PostBiddingText.h"
#include "engine/app/Screen.h"
#include "support/Shot.h"

namespace {

using namespace testing;
using namespace Tessora::Modules::Advertisement;
using namespace TessoraCore::Ads::Types;
using TessoraCore::Ads::AdPaid;

using AdsPages = PagesTest;

TEST(PostBidding, ReadsByTheKindOfMediation) {
    const Waterfall units = {{0.5f, "high"}, {1.25f, "low"}};
    // No unit is given for Mrec, and the network "idle" has an empty list, so both cases of having
    // nothing to show are covered.
    const WaterfallAdUnitSet waterfalls{
        .banner = units, .rewarded = units, .rewardedPerNetwork = {{"idle", {}}, {"net", {{2, "own"}}}}};
    const std::string floors = "Ad Unit ID: high\nFloor prices: 0.5, 1.25\n";

    using enum AdsMediationType;
    // The same prices read differently by mediation: PBMax lists each unit with its floor times a
    // thousand, so 0.5 becomes 500, while PBMaxFloor names the first unit alone and prints the
    // prices as given. The idle network is left out of the rewarded text.
    const std::tuple<AdsMediationType, AdType, std::string> cases[] = {
        {Max, AdType::Footer, "Not a post-bidding mediation"},
        {PBMax, AdType::Mrec, "No waterfall ad units found.\n"},
        {PBMax, AdType::Footer,
         "Ad Unit (1):\n--ID: high\n--Floor price: 500\nAd Unit (2):\n--ID: low\n--Floor price: 1250\n"},
        {PBMaxFloor, AdType::Footer, floors + "No per-network waterfall ad units found.\n"},
        {PBMaxFloor, AdType::Rewarded,
         floors + "\nPer-Network Waterfalls:\nNetwork: net\nAd Unit ID: own\nFloor prices: 2\n"},
    };
    for (const auto& [mediation, format, text] : cases) EXPECT_EQ(PostBiddingText(mediation, waterfalls, format), text);
}

TEST_F(AdsPages, OpenedBeforeConsentWaitsAndThenComesAlive) {
    AsksForConsent = true;
    Start();
    OpenPage("Ads");
    // Tapped before the module is ready, this must change nothing; the same tap after consent
    // gives True.
    Tap("Switch test device status");
    Unfold("Interstitial");
    EXPECT_THAT(PageText(), AllOf(HasSubstr("Ad State STATUS: Ads module not finalized"),
                                  HasSubstr("Config not yet loaded"), HasSubstr("Is test device: False")));

    OpenPage("Consent");
    Tap("Accept Terms And Targeted Ads");
    // Gives the ads module time to finish its start once consent has been given.
    RunFor(3);
    OpenPage("Ads");
    Tap("Switch test device status");
    EXPECT_THAT(PageText(), AllOf(Not(HasSubstr("not finalized")), HasSubstr("NewGame: 1\n"),
                                  HasSubstr("Ad Unit ID: max-interstitial"), HasSubstr("Is test device: True")));
    Unfold("General");
    Shot("ads-interstitial");
}

TEST_F(AdsPages, DummyRevenueReachesTheStatisticsAndTheListOfTheLatest) {
    Serve({{"ad_revenue_params", {{"EnabledAggregators", {1, 2, 3}}, {"FirebaseThreshold", 50}}}});
    Start();
    OpenPage("Ads");
    // The check is on the difference, so it does not depend on the starting total. One dollar is
    // 1,000,000 micros.
    const std::int64_t before = Module<AdsStats>().CumulativeLtv();
    Tap("Add $1 to LTV");
    EXPECT_EQ(Module<AdsStats>().CumulativeLtv(), before + 1'000'000);

    OpenPage("Paid Events Aggregator");
    EXPECT_THAT(PageText(), HasSubstr("Rewarded\tUSD\t1000000\n"));
    // The list holds 25 entries with the newest first. After 26 more events it runs from 26 down
    // to 2, and both the 1 and the dollar from before have dropped off. The adapter is shown by
    // the last part of its dotted name.
    for (int micros = 1; micros <= 26; ++micros) {
        Module<IMediator>().Send(AdPaid(AdType::Footer, micros, "com.net.Adapter", "unit", "USD"));
    }
    Unfold("Firebase");
    // The total so far is far below the threshold of 50 dollars, or 50,000,000 micros, so nothing
    // but the forced send brings it back to 0.
    Tap("Force Send Event");
    EXPECT_THAT(PageText(), AllOf(HasSubstr("Paid Events Footer\tAdapter\t26\n"), HasSubstr("\t2\n Clear List"),
                                  HasSubstr("μ$50000000 -> ($50.00)"), HasSubstr("\"TotalMicros\": 0")));
    Unfold("Interstitial LTV");
    Unfold("LightweightInterstitial Events");
    Shot("paid-events");
}

TEST_F(AdsPages, ACoordinateTakesWhatIsTypedOrRefusesIt) {
    using TessoraCore::DebugSystem::Controls::InputControl;
    Start();
    OpenPage("Ads");
    Unfold("General");
    Unfold("Mrec");
    // Fills in valid coordinates first. The placeholder can then land in the centre only if none
    // of the refused texts below was taken over.
    Tap("Set x,y to center of screen");
    InputControl* x = nullptr;
    for (InputControl* field : Page().FindAllBelow<InputControl>()) {
        if (field->Object().FindBelow<Label>()->Text() == "X") x = field;
    }
    ASSERT_NE(x, nullptr);
    for (const std::string typed : {"1e3", "2e2", "0x10", "1 000", "12a"}) {
        x->SetValue("");
        // Typing goes to the field being edited, so the edit has to begin before Type.
        x->Object().FindBelow<TextInput>()->BeginEdit();
        Type(typed);
        // Refused text stays in the field as typed; the red frame is the sign that it was not
        // accepted.
        EXPECT_EQ(x->Value(), typed);
        EXPECT_EQ(x->FrameColor(), (Color{1, 0, 0, 1})) << typed;
    }
    PressKey(Key::Enter);
    Tap("Create Mrec Placeholder");
    const Rect place = Canvas::ScreenRect(*Menu().Object().FindDescendant("Mrec Placeholder"));
    EXPECT_NEAR(place.Center().X, Screen::Size().X / 2, 1) << "no refused text moved it";
}

TEST_F(AdsPages, ThePlaceholderStandsAtThePointUntilItIsTappedOrThePageCloses) {
    Start();
    OpenPage("Ads");
    Unfold("General");
    Unfold("Mrec");
    Shot("ads-mrec");
    Tap("Set x,y to center of screen");
    Tap("Create Mrec Placeholder");
    const Rect place = Canvas::ScreenRect(*Menu().Object().FindDescendant("Mrec Placeholder"));
    EXPECT_NEAR(place.Center().X, Screen::Size().X / 2, 1);
    EXPECT_NEAR(place.Center().Y, Screen::Size().Y / 2, 1);
    // The placeholder is 2 percent wider than the ad itself: an ad of 300 pixels gets 306.
    EXPECT_NEAR(place.Width, Module<Ads>().MrecSizeInPixels().X * 1.02, 1);
    EXPECT_THAT(PageText(), AllOf(HasSubstr("Show Mrec at Placeholder"), Not(HasSubstr("Create Mrec"))));

    // A tap on the placeholder removes it, which is why the button to create one can be found
    // again. The second one is made so that leaving the page has something to clear away.
    Tap("Mrec Placeholder");
    Tap("Create Mrec Placeholder");
    OpenPage("Main");
    EXPECT_EQ(Menu().Object().FindDescendant("Mrec Placeholder"), nullptr);
}

}  // namespace
