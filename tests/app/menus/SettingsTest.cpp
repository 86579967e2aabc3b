/*
 * Walks through the settings and the pages behind them by tapping, and checks both what a page
 * does and what it leaves at the table. Paths are lists of button names given to Follow, which
 * lets a slide end before the next tap. Where a test holds a table of trips or pages, they run one
 * after another at the same table, so a time scale, ad ban or dimmed button left behind by one
 * spoils the next. Effects of the switches are read from the game's own state: rules, card views,
 * consent and the journal of calls.
 */
#include <algorithm>
#include <array>

#include "app/menus/MenusTest.h"
#include "base/text/Format.h"
#include "engine/app/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "framework/contracts/consent/IConsent.h"
#include "screens/menus/legal/LegalUi.h"
#include "screens/topbar/TopHUD.h"
#include "support/CardText.h"
#include "support/Shot.h"
#include "table/cards/CardViewRegistry.h"

namespace EuchreGame::UI {
namespace {

using testing::HasSubstr;

class SettingsTest : public MenusTest {};
// The parameter is the device name that goes to SitAtTable, so the whole list of trips runs once
// per device.
class MenuExitsTest : public MenusTest, public testing::WithParamInterface<const char*> {};

TEST_P(MenuExitsTest, EveryWayOutLeavesARunningGameNoBanAndALiveTopBar) {
    SitAtTable(GetParam());
    // Each opens a page, and then leaves it.
    const std::pair<std::vector<std::string_view>, std::vector<std::string_view>> trips[] = {
        {{"Settings"}, {"Done"}},
        {{"Stats"}, {"Back"}},
        {{"Settings", "Statistics"}, {"Back", "Done"}},
        {{"Settings", "Legal"}, {"Settings", "Done"}},
        {{"Settings", "Rules"}, {"Settings", "Done"}},
        {{"Settings", "Cards Front"}, {"OK"}},
        {{"Settings", "Cards Back"}, {"OK"}},
        {{"Settings", "Backgrounds"}, {"OK"}},
        {{"Settings", "Weekly Event"}, {"No"}},
        {{"Settings", "Players Names"}, {"Cancel"}},
    };
    for (const auto& [in, out] : trips) {
        SCOPED_TRACE(Join(" > ", in));
        Follow(in);
        // The picture is named after the device and the last step in: "phone" with Settings, Legal
        // gives "menu-phone-Legal".
        Shot(Format("menu-{0}-{1}", GetParam(), in.back()));
        // The names window is the exception among these pages: time runs on at scale 1 under it,
        // yet the bid below must still be out of reach.
        EXPECT_EQ(Time::Scale(), in.back() == "Players Names" ? 1 : 0);
        EXPECT_FALSE(CanTap("PassBid"));
        Follow(out);
        ExpectBackAtTheTable();
    }
}
INSTANTIATE_TEST_SUITE_P(Devices, MenuExitsTest, DeviceShapes(), DeviceTestName);

TEST_F(SettingsTest, ATapBesideThePanelClosesItFromAnyPageAndLeavesItWhole) {
    SitAtTable("tablet");
    for (const auto* page : {"Rules", "Legal"}) {
        // The second round also proves that the panel opens at its main page again, since the
        // Legal row has to be there to tap after Rules was closed from within.
        Follow({"Settings", page});
        EXPECT_FALSE(IsFooterAllowed());
        TapOutside();
        ExpectBackAtTheTable();
    }

    // The inner "Settings" is the way back from the legal page. The statistics then lie over the
    // settings, so the first tap outside closes just them, time stays stopped, and a second tap is
    // needed to reach the table.
    Follow({"Settings", "Legal", "Settings", "Statistics"});
    TapOutside();
    EXPECT_TRUE(CanTap("Share With Friends")) << "the statistics lead back to the top of the settings";
    EXPECT_EQ(Time::Scale(), 0);
    TapOutside();
    ExpectBackAtTheTable();
}

TEST_F(SettingsTest, TheTopBarIsDimUnderEveryWindowAndLiveOnceTheLastHasGone) {
    SitAtTable();
    const TopHUD& bar = *Scenes::Find<TopHUD>();
    // Four buttons are counted, so 0 means that the whole bar is dim and 4 that it is fully back;
    // a number between the two would be a bar restored in part.
    const auto liveButtons = [&bar] {
        return std::ranges::count_if(std::array{bar.statistics, bar.newGame, bar.settings, bar.m_MoreGamesButton},
                                     [](const Handle<Button>& button) { return button->IsInteractable(); });
    };
    // Each covers the bar, whatever lay over it before, and then goes.
    const std::pair<std::vector<std::string_view>, std::vector<std::string_view>> trips[] = {
        {{"Settings"}, {"Done"}},
        {{"Stats"}, {"Back"}},
        {{"Settings", "Statistics"}, {"Back", "Done"}},
        {{"Settings", "Statistics", "Back"}, {"Done"}},
        {{"Settings", "Cards Front"}, {"OK"}},
        {{"Settings", "Cards Back"}, {"OK"}},
        {{"Settings", "Backgrounds"}, {"OK"}},
        {{"Settings", "Weekly Event"}, {"No"}},
        {{"Settings", "Players Names"}, {"Cancel"}},
        {{"NewGame"}, {"KeepPlaying"}},
    };
    // The trip that goes in by Settings, Statistics, Back is checked with the settings still open:
    // closing the upper window must not light the bar while the lower one remains.
    for (const auto& [in, out] : trips) {
        SCOPED_TRACE(Join(" > ", in));
        Follow(in);
        RunFor(0.5);
        if (in.back() == "Cards Front") Shot("top-bar-under-a-picker");
        EXPECT_EQ(liveButtons(), 0);
        Follow(out);
        RunFor(0.5);
        EXPECT_EQ(liveButtons(), 4);
    }
}

TEST_F(SettingsTest, APanelThatIsOpenWhenTheScreenWidensCoversTheTable) {
    SitAtTable("tablet-small");
    for (const auto* menu : {"Settings", "Statistics"}) {
        Do("resize 800 1280");
        Follow({menu});
        // The panel opens on an upright screen of 800 by 1280 and is still open when the screen
        // becomes 2560 by 1600. TapOutside then taps at x 20 and half the height, 800, and that
        // point near the edge must still close the panel.
        Do("resize 2560 1600\nwait 0.1");
        TapOutside();
        ExpectBackAtTheTable();
    }
}

TEST_F(SettingsTest, OnALandscapeScreenEveryPanelLeavesTheTopBarAndItsScoresInView) {
    SitAtTable("tablet");
    const auto screenRect = [](const char* name) { return Canvas::ScreenRect(*Scenes::FindObject(name)); };
    // Both panels are measured by their "Content" child rather than by the panel object itself.
    const auto card = [](const char* panel) {
        return Canvas::ScreenRect(*Scenes::FindObject(panel)->FindDescendant("Content"));
    };
    const std::pair<std::vector<std::string_view>, const char*> pages[] = {
        {{"Settings"}, "SettingsPanel"},
        {{"Settings", "Rules"}, "SettingsPanel"},
        {{"Settings", "Legal"}, "SettingsPanel"},
        {{"Stats"}, "StatisticsPanel"},
    };
    // The three sizes have ratios of 1.6, 1.33 and 2, so the layout is tried on a squarer and on a
    // wider screen than the usual one.
    for (const char* screen : {"2560 1600", "2048 1536", "3200 1600"}) {
        Do(Format("resize {0}\nwait 0.1", screen));
        for (const auto& [path, panel] : pages) {
            SCOPED_TRACE(Format("{0}: {1}", screen, Join(" > ", path)));
            Follow(path);
            // Measured again on each pass, because the rectangle depends on the screen size that
            // was just set.
            const Rect bar = Canvas::ScreenRect(Scenes::Find<TopHUD>()->m_TopHudBackground->Object());
            // Y grows upwards here, so the top edge of the card may touch the bottom edge of the
            // bar but not pass it.
            EXPECT_LE(card(panel).Max().Y, bar.Min().Y);
            EXPECT_FALSE(card(panel).Overlaps(screenRect("ScoreUs")) || card(panel).Overlaps(screenRect("ScoreThem")));
            // Without a least height, a panel squeezed to almost nothing would pass the two checks
            // above.
            EXPECT_GE(card(panel).Height, 400) << "room for the list";
            TapOutside();
            ExpectBackAtTheTable();
        }
    }
}

TEST_F(SettingsTest, ARuleToggleWarnsAndActsFromTheNextGame) {
    SitAtTable();
    Follow({"Settings", "Stick to the Dealer"});
    EXPECT_TRUE(IsVisible("Changes will take place after a new game."));
    // The first OK dismisses the notice for Stick to the Dealer. Canadian Loner is then tapped
    // twice, with a notice to dismiss after each tap, so it ends as it began. The panel is closed
    // and opened again to see that setting up the switches raises no notice.
    Follow({"OK", "Canadian Loner", "OK", "Canadian Loner", "OK", "Done", "Settings"});
    EXPECT_FALSE(IsVisible("Attention")) << "opening the page sets the switches silently";
    // The game in progress still plays by the old rule, although the switch has been moved.
    EXPECT_FALSE(Settings().StickToTheDealer);

    Follow({"Done"});
    // A new deal brings the choices into force: the rule switched once is on, the one switched
    // twice is off.
    DealHearts(Seat::Right);
    WaitFor("PassBid");
    EXPECT_TRUE(Settings().StickToTheDealer);
    EXPECT_FALSE(Settings().CanadianLoner);
}

TEST_F(SettingsTest, TheDisplaySwitchesRecolourTheTableAtOnceAndSurviveARestart) {
    SitAtTable();
    // In euchre the other jack of the trump colour counts as trump too, so the jack of diamonds
    // lights up when hearts are ordered up.
    Tap("OrderUp");
    WaitFor("PlayHint");
    const auto view = [](std::string_view card) { return CardViewRegistry::Instance()->GetCard(CardOf(card)); };
    ASSERT_TRUE(view("JD")->IsHighlighted());
    Follow({"Settings", "Show Trump Cards"});
    EXPECT_FALSE(view("JD")->IsHighlighted());
    // The second tap on Show Trump Cards turns it on again, while Sounds is tapped once and stays
    // off. The checks after the restart rely on both.
    Follow({"Show Trump Cards", "Sounds", "Done"});
    EXPECT_TRUE(view("JD")->IsHighlighted());

    Tap("CardViewAD");
    // A trick needs two cards before one of them is losing: the ace of diamonds is led and the
    // nine falls under it.
    ASSERT_TRUE(RunUntil([] { return CurrentRound().CurrentTrick().Count() == 2; }));
    RunFor(0.4);
    const auto& loser = view("9D")->Object().Get<SpriteRenderer>();
    Follow({"Settings"});
    // If the losing card were not tinted by now, finding it white after the switch would prove
    // nothing.
    ASSERT_NE(loser.Tint(), Color::White());
    Follow({"Show Winning Card"});
    EXPECT_EQ(loser.Tint(), Color::White());

    // Sitting down again stands for the restart; the values below must come from what was stored.
    SitDown();
    EXPECT_FALSE(Settings().ShowTrickWinningHighlightOntable);
    EXPECT_FALSE(Settings().HasSounds);
    EXPECT_TRUE(Settings().ShowTrumpHighlight);
}

TEST_F(SettingsTest, TheLegalPageOpensItsDocumentsAndItsSwitchFollowsTheConsent) {
    SitAtTable();
    Follow({"Settings", "Legal", "Terms of Use", "Privacy Policy"});
    // The journal keeps the calls in order, so the terms, tapped first, come first.
    const auto opened = Journalled("browser", "open");
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_THAT(opened[0].dump(), HasSubstr("terms"));
    EXPECT_THAT(opened[1].dump(), HasSubstr("privacy"));
    EXPECT_FALSE(IsVisible("Privacy Options"));

    const auto& consent = *TessoraCore::Services::Consent()->Ads();
    const Toggle& toggle = *Scenes::Find<LegalUi>()->m_Toggle->Toggle;
    ASSERT_TRUE(consent.IsConsentGiven());
    Follow({"TargetedAdsButton"});
    EXPECT_TRUE(toggle.IsOn()) << "it asks first";
    Follow({"Turn off"});
    EXPECT_FALSE(consent.IsConsentGiven());
    EXPECT_FALSE(toggle.IsOn());
    // Switching back on takes a single tap, whereas switching off had to be confirmed.
    Follow({"TargetedAdsButton"});
    EXPECT_TRUE(toggle.IsOn());
}

}  // namespace
TEST_F(SettingsTest, TheVersionRowOpensTheDeveloperMenuAtItsTwentyFirstTap) {
    SitAtTable();
    Follow({"Settings"});
    const std::string row = "Version " + Application::Facts().Version;
    // Plain taps, without the 0.8 seconds that Follow adds after each step. After twenty the menu
    // must still be shut, which makes the next tap exactly the twenty-first.
    for (int taps = 0; taps < 20; ++taps) Tap(row);
    EXPECT_FALSE(IsVisible("DebugClose"));
    Tap(row);
    EXPECT_TRUE(IsVisible("DebugClose"));
}

}  // namespace EuchreGame::UI
