/*
 * Runs the promotion panels in a simulated scene: the mini store, the strip of more games and the
 * featured icon. Promote() sets the device, restarts, fills the configuration and publishes the
 * services, so it comes first in each test. The tests then open a panel, let time pass, tap by
 * label and compare sizes, visibility and analytics lines. TakeEvents() hands over what was
 * recorded since it was last called, so the place of each call decides which events a check sees.
 */
#include "ads/visibility/AdVisibilityBanManager.h"
#include "engagement/promotion/CrossPromo.h"
#include "engagement/promotion/ministore/UiMiniStoreIconsPanel.h"
#include "engagement/promotion/ministore/UiMiniStoreIconsPanelLayout.h"
#include "engagement/promotion/strip/UiMoreGamesIconsPanel.h"
#include "engagement/promotion/strip/UiMoreGamesIconsPanelInitializer.h"
#include "engagement/promotion/ui/FeaturedIconHandler.h"
#include "engine/time/Time.h"
#include "framework/contracts/attribution/CrossPromoMessages.h"
#include "support/AnalyticsText.h"
#include "support/ServiceTest.h"
#include "support/Shot.h"

using namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesIconsPanel;
using namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore;
using namespace TessoraCore::Ads::Visibility;
using TessoraCore::Services;
using TessoraCore::Ads::Types::AdType;
using TessoraCore::Analytics::AnalyticsEvent;
using TessoraCore::AppsFlyer::CrossPromoStoreEvent;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

constexpr Vec2 Portrait{1080, 1920};
constexpr Vec2 Landscape{1920, 1080};

class PromotionPanels : public PhoneServiceTest {
protected:
    /// The apps are "App 1" and so on. The second is installed, and so comes last.
    void Promote(int count, Vec2 screen = Portrait) {
        // The profile is filled in before Restart(), and the configuration, services and recording
        // are set up after it.
        Profile.InstalledApps = {"app2"};
        Profile.Screen = {.Width = static_cast<int>(screen.X), .Height = static_cast<int>(screen.Y)};
        Restart();
        auto& entries = Configure<TessoraCore::CrossPromo::CrossPromoConfiguration>().Entries;
        for (int app = 1; app <= count; ++app) {
            entries.push_back(
                {.Id = Format("app{0}", app), .Icon = "promotion/peg-orbit", .AppName = Format("App {0}", app)});
        }
        Publish<TessoraCore::CrossPromo::ICrossPromo, Tessora::Modules::CrossPromotion::CrossPromo>(
            Remote(), Configurations(), Bus());
        Publish<IAdVisibilityBanManager, AdVisibilityBanManager>();
        // Recording starts anew after the restart. Until Promote() has run the pointer is null,
        // and TakeEvents() must not be called.
        _events = &Record<AnalyticsEvent>();
    }

    UiMiniStoreIconsPanelLayout& OpenStore(bool useExpandMethod = false) {
        UiMiniStoreIconsPanel& store = AddMiniStore(useExpandMethod);
        store.OpenPanel();
        // The buttons come in one after another, the sixth more than a second after opening, so
        // the run has to outlast them before a test taps or measures.
        RunFor(2.6);
        return store.Object().Get<UiMiniStoreIconsPanelLayout>();
    }

    std::vector<std::string> TakeEvents() { return TakeLines(*_events); }
    static bool MayShow(AdType type) { return Services::AdVisibilityBanManager()->CanBeShown(type); }

private:
    std::vector<AnalyticsEvent>* _events = nullptr;
};

TEST_F(PromotionPanels, TheStoreShowsSixAppsInPortraitAndKeepsAdsAwayUntilItCloses) {
    Promote(8);
    UiMiniStoreIconsPanel& store = AddMiniStore();
    // With the time scale at 0 the game stands still, but the store must still open and animate
    // its buttons.
    Time::SetScale(0);
    Bus().Send(TessoraCore::Mediator::OpenMiniStorePanel{"TOP_HUD_MORE_GAMES"});
    // A second opening while the store is up changes nothing: the one show event below still names
    // the first opener.
    store.Open("again", true);

    const auto& layout = store.Object().Get<UiMiniStoreIconsPanelLayout>();
    const auto& buttons = layout.PanelFactory->Buttons();
    ASSERT_EQ(buttons.size(), 6);
    // The sixth button is still at scale 0 after 1.1 s and at full size after 1.58 s, which pins
    // down the staggered arrival.
    RunFor(1.1);
    EXPECT_EQ(buttons[5]->Pose().LocalScale().X, 0);
    RunFor(0.48);
    EXPECT_EQ(buttons[5]->Pose().LocalScale().X, 1);

    const GridLayoutSettings& grid = layout.gridLayoutGroup->Settings();
    // The width is 80% of the 1080 screen. Three cells of 220.1 and two gaps of 76.84 take 813.98
    // of the 864, which leaves about 25 on either side.
    EXPECT_EQ(layout.content->Box().Size(), (Vec2{864, 600}));
    EXPECT_NEAR(grid.CellSize.X, 220.1, 0.01);
    EXPECT_EQ(grid.CellSize.Y, 255);
    EXPECT_NEAR(grid.Spacing.X, 76.84, 0.01);
    EXPECT_EQ(grid.Padding.Left, 25);
    EXPECT_EQ(grid.Padding.Top, 24);

    const auto events = TakeEvents();
    // Six impressions and then the show event. The sixth app is app7 and not app6, because the
    // installed app2 has gone to the end of the order.
    ASSERT_EQ(events.size(), 7);
    EXPECT_EQ(events[5], "Firebase tk_cp_store_app_impression appID=app7 opened_from=MiniStorePanelIcons");
    EXPECT_EQ(events[6], "Firebase tk_cp_store_show opened_from=TOP_HUD_MORE_GAMES");
    EXPECT_FALSE(MayShow(AdType::Footer) || MayShow(AdType::Mrec));

    // A tap beside the panel closes it. No app was tapped before, hence the no_action event, and
    // the banned ad types may show again.
    TapAt({20, 20});
    EXPECT_THAT(TakeEvents(), ElementsAre("Firebase tk_cp_store_show_no_action opened_from=TOP_HUD_MORE_GAMES"));
    EXPECT_TRUE(MayShow(AdType::Footer) && MayShow(AdType::Mrec));
    EXPECT_FALSE(CanTap("App 1"));
}

TEST_F(PromotionPanels, ATapInTheStoreLaunchesAnInstalledAppAndAsksTheStoreForAnother) {
    Promote(2);
    const auto& storeOpenings = Record<CrossPromoStoreEvent>();
    OpenStore();
    EXPECT_EQ(TakeEvents().back(), "Firebase tk_cp_store_show opened_from=internal");

    Tap("App 1");
    EXPECT_THAT(TakeEvents(), ElementsAre("Firebase tk_cp_store_app_click appID=app1 opened_from=MiniStorePanelIcons"));
    ASSERT_EQ(storeOpenings.size(), 1);
    EXPECT_EQ(storeOpenings[0].Campaign, "com.example.euchre-store");

    // App 2 is installed, so the tap launches it and sends no click event. As TakeEvents() has
    // already removed the click on App 1, the list at the end must be empty; closing adds no
    // no_action event after a tap on an app.
    Tap("App 2");
    RunFor(0.5);
    EXPECT_EQ(Journalled("apps", "launch").size(), 1);
    Tap("OK");
    Tap("CloseStore");
    EXPECT_FALSE(UiMiniStoreIconsPanel::Instance()->IsOpened());
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(PromotionPanels, ALandscapeRowHoldsOneAppAndScrollsOrExpandsForTwelve) {
    Promote(1, Landscape);
    // A single button has no gap beside it, and the spacing must come out as 0.
    EXPECT_EQ(OpenStore().gridLayoutGroup->Settings().Spacing.X, 0);
    EXPECT_TRUE(CanTap("App 1"));

    Promote(12, Landscape);
    OpenStore();
    Shot("store-scrolling");
    // App 2 goes last, so App 12 is the eleventh button and lies outside the row until it is
    // scrolled.
    EXPECT_TRUE(IsVisible("App 1"));
    EXPECT_FALSE(IsVisible("App 12"));

    Promote(12, Landscape);
    const auto& layout = OpenStore(/*useExpandMethod=*/true);
    // Expanding has to come first, since the store opens in its shrunk state. The height doubles
    // from 270 to 540 and goes back.
    for (const bool expands : {true, false}) {
        Tap(expands ? "ExpandStore" : "ShrinkStore");
        RunFor(1);
        Shot(expands ? "store-expanded" : "store-shrunk");
        EXPECT_EQ(layout.content->Box().Size().Y, expands ? 540 : 270);
        EXPECT_EQ(IsVisible("App 12"), expands);
        EXPECT_TRUE(IsVisible("App 10"));
    }
}

TEST_F(PromotionPanels, TheStripSizesItsButtonsByTheirNumberAndRunsBackToItsStart) {
    // Four buttons of 220 take 880 and fit into the 1000 wide view. Five do not, so they are sized
    // to let four and a half show: 1000 / 4.5 = 222.22.
    for (const auto& [count, width] : {std::pair{4, 220.0}, {5, 222.22}}) {
        Promote(count, Landscape);
        UiMoreGamesIconsPanel& strip = AddMoreGamesStrip(0);
        const auto& factory = *strip.Object().FindBelow<UiMoreGamesIconsPanelFactory>();
        // Set before the panel opens, because the button width is derived from the width of the
        // view.
        factory.scrollView->Box().SetSize({1000, 200});
        // The strip is asked to open twice, by message and by call, and must still report each app
        // once.
        Bus().Send(TessoraCore::Mediator::OpenMoreGamesPanel());
        strip.OpenPanel();
        EXPECT_EQ(TakeEvents().size(), count);
        EXPECT_NEAR(factory.Buttons().back()->Box().Size().X, width, 0.01);

        RunFor(0.3);
        // Five buttons begin scrolled to the end (1) and run back to the start within the next
        // second. Four have nothing to scroll and stay at 0.
        EXPECT_NEAR(factory.scrollView->NormalizedPosition().X, count == 5 ? 1 : 0, 0.001);
        RunFor(1);
        EXPECT_NEAR(factory.scrollView->NormalizedPosition().X, 0, 0.001);
    }
}

TEST_F(PromotionPanels, TheFeaturedIconReportsEachAppThatItShowsOnce) {
    using Tessora::Modules::CrossPromotion::Ui::SettingsFeaturedIconHandler;
    Promote(3);
    Image& image = SceneObject::Create("Featured").Add<Image>();
    auto& featured = image.Object().Add<SettingsFeaturedIconHandler>();
    featured.image = image;
    featured.RefreshIcon();  // as the game does, before the handler has started
    RunFrames(2);
    // The early refresh and the handler's own start together report app1 once.
    EXPECT_THAT(TakeEvents(), ElementsAre(StartsWith("Firebase tk_cp_impression appID=app1 ")));

    featured.RefreshIcon();
    // The next app is app3, as the installed app2 comes last.
    EXPECT_THAT(TakeEvents(), ElementsAre(StartsWith("Firebase tk_cp_impression appID=app3 ")));
    EXPECT_EQ(featured.CurrentEntry()->Id, "app3");
}

TEST_F(PromotionPanels, TheStripCanLeadToTheMiniStoreInPlaceOfTheAppsPage) {
    Promote(3);
    const auto& storeOpenings = Record<CrossPromoStoreEvent>();
    UiMiniStoreIconsPanel& store = AddMiniStore();
    UiMoreGamesIconsPanel& strip = AddMoreGamesStrip(0);
    auto& initializer = strip.Object().Get<UiMoreGamesIconsPanelInitializer>();
    // Chosen before the strip is opened and tapped; with MiniStore a tap opens the store panel and
    // sends no store event.
    initializer.defaultOperationType = UiMoreGamesIconsPanelInitializer::Operation::MiniStore;
    strip.OpenPanel();
    RunFor(1.5);

    Tap("App 1");
    EXPECT_TRUE(store.IsOpened());
    EXPECT_THAT(TakeEvents().back(), StartsWith("Firebase tk_cp_click appID=app1 media=com.example.euchre-more-games"));
    EXPECT_TRUE(storeOpenings.empty());
}

}  // namespace
