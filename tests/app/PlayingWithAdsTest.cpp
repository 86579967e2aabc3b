/*
 * Plays hands with simulated ads and checks that the ads neither cover what the player needs nor
 * keep the game from going on. The layout tests call LookBehind again and again while Autoplay
 * plays, gather the findings in two sets and compare the sets at the end. The tests of failing ads
 * put a kind of failure into the device's profile, launch the app after that, and watch when the
 * next hand begins.
 */
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/PlayTest.h"
#include "drive/Autoplay.h"
#include "engine/app/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/OutsideWait.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/UiGroup.h"
#include "framework/contracts/ads/AdsConfiguration.h"
#include "screens/topbar/TopHUD.h"
#include "support/Shot.h"
#include "table/cards/CardView.h"
#include "table/hands/HandRegistry.h"

namespace {

class PlayingWithAds : public PlayTest {
protected:
    /// Notes the ad, the controls and cards that a finger could reach if it were not there, and the cards of the
    /// hands that lie under it or under the top bar.
    void LookBehind(const std::string& adName) {
        SceneObject* ad = Scenes::FindObject(adName);
        if (!ad || !ad->IsActive()) return;
        Seen.insert(adName);
        // An ad that takes input would hide the tap points of whatever lies under it, and the
        // search below would find nothing. The group goes on the ad's parent once; later calls
        // find it there and leave it alone.
        if (SceneObject& root = *ad->Parent(); !root.Find<UiGroup>()) root.Add<UiGroup>().SetBlocksInput(false);
        for (const ScreenItem& item : Inspection::Items()) {
            // Anything taller than nine tenths of the screen counts as a backdrop: at a height of
            // 1000, an item of 901 is skipped and one of 900 is still checked.
            const bool isBackdrop = item.Bounds.Height > Screen::Size().Y * 0.9f;
            const auto* card = item.Object->Find<EuchreGame::CardView>();
            if (isBackdrop || (card && !card->IsInteractable())) continue;  // a won trick flies off the screen
            // An item without a tap point is out of a finger's reach anyway, so an ad over it does
            // no harm.
            if (item.TapPoint && item.Bounds.Overlaps(Canvas::ScreenRect(*ad))) {
                Covered.insert(adName + " over " + item.Name);
            }
        }
        const auto* hud = Scenes::Find<EuchreGame::UI::TopHUD>();
        for (const auto seat : EnumValues<EuchreGame::Seat>) {
            for (const auto& card : EuchreGame::HandRegistry::Instance()->GetHandView(seat)->Cards()) {
                // The cards are sprites in the world while the ad is part of the canvas, so the
                // card's bounds are projected to the screen before the two are compared.
                const Rect place =
                    BoundsOf(card->Object().Get<SpriteRenderer>().Bounds(), Camera::Main()->WorldToScreen());
                if (place.Overlaps(Canvas::ScreenRect(*ad))) Covered.insert(adName + " over a card in hand");
                if (hud && place.Overlaps(Canvas::ScreenRect(hud->m_TopHudBackground->Object()))) {
                    Covered.insert("the top bar over a card in hand");
                }
            }
        }
    }

    // These are sets because LookBehind runs many times in a game: a fault that lasts for a
    // hundred looks is still reported once.
    std::set<std::string> Seen;
    std::set<std::string> Covered;
};

TEST_F(PlayingWithAds, ATesterSeesEveryKindInAGameAndNoneIsInTheWay) {
    SitDown("tester");
    // The fixed seed gives the player the same random choices in each run.
    Random chance(1);
    Drive::Autoplay player(Running(), chance);
    // The condition does the looking as well as the stopping, so the screen is examined all
    // through the game and not just at its end. It ends with a finished game whose window shows
    // the rectangle.
    player.PlayUntil([&] {
        LookBehind("TestBanner");
        LookBehind("TestRectangle");
        if (IsVisible("CloseAd")) Seen.insert("CloseAd");
        return player.Games() > 0 && IsVisible("Medium rectangle");
    });
    Shot("game-with-ads");
    EXPECT_THAT(Seen, testing::UnorderedElementsAre("TestBanner", "TestRectangle", "CloseAd"));
    EXPECT_THAT(Covered, testing::IsEmpty());
}

TEST_F(PlayingWithAds, WithNoFillAWindowLeavesNoRoomForOne) {
    SitDown("phone");
    Do("play-hands 1\nuntil NextHand\nwait 3");
    const Rect button = Canvas::ScreenRect(*Scenes::FindObject("NextHand"));
    // On a screen 2000 high, the button's Y has to be above 400.
    EXPECT_GT(button.Y, Screen::Size().Y / 5);
}

TEST_F(PlayingWithAds, TheRectangleWaitsForThePlayersNamesOpenedDuringTheEndOfAHand) {
    SitDown("tester");
    Do("play-hands 1\ntap Michael\nwait 5");  // the window with its rectangle comes meanwhile
    Shot("names-over-round");
    EXPECT_TRUE(IsVisible("Continue"));
    // The rectangle is held back as long as the names are open, although its window has come in
    // the meantime. Closing the names has to bring it within a second.
    EXPECT_FALSE(IsVisible("Medium rectangle"));

    Do("tap Cancel\nwait 1");
    EXPECT_TRUE(IsVisible("Medium rectangle"));
}

class PlayingUnderATallBanner : public PlayingWithAds, public testing::WithParamInterface<const char*> {};

TEST_P(PlayingUnderATallBanner, NoCardOrControlIsInItsStrip) {
    // In dp; 0 for the device's usual banner. The tallest are shown within the most that a banner may take.
    for (const float height : {0.0f, 120.0f, 200.0f, 250.0f, 600.0f, 1e30f}) {
        // For phone-notch at 120 the name is phone_notch-120. It tells in a failure message which
        // turn of the loop went wrong.
        const std::string name = DeviceTestName({GetParam(), 0}) + "-" + fmt::format("{}", height);
        UseDevice(GetParam());
        Profile.Services["Ads"] = {{"HasFill", true}, {"BannerHeight", height}};
        Relaunch();
        // All the heights share one fixture, so findings left from the last height would be blamed
        // on this one.
        Seen.clear();
        Covered.clear();
        Random chance(1);
        Drive::Autoplay player(Running(), chance);
        player.PlayUntil([&] {
            LookBehind("TestBanner");
            return player.Hands() > 0;
        });
        // Without this check a banner that never appeared would pass the next one, as nothing can
        // be covered by it.
        EXPECT_THAT(Seen, testing::Contains("TestBanner")) << name;
        EXPECT_THAT(Covered, testing::IsEmpty()) << name;
    }
}

TEST_P(PlayingUnderATallBanner, EveryPopupsButtonsLieAboveItsStripAndAnswerATap) {
    // Each row holds the script that opens a popup, the buttons to check in it, and the script
    // that closes it. The last button listed also serves as the sign that the popup has gone, so
    // it must not be on the screen behind.
    const struct {
        std::string_view name;
        std::string_view open;
        std::vector<std::string_view> buttons;
        std::string_view close;
    } popups[] = {
        {"the players' names", "tap Michael", {"Cancel", "OK"}, "tap Cancel"},
        {"the card faces", "wait 3\ntap Settings\nwait 1\ntap Cards Front", {"OK"}, "tap OK"},
        {"the card backs", "tap Settings\nwait 1\ntap Cards Back", {"OK"}, "tap OK"},
        {"the backgrounds", "tap Settings\nwait 1\ntap Backgrounds", {"OK"}, "tap OK"},
    };
    // In dp. The tallest are shown within the most that a banner may take.
    for (const float height : {250.0f, 600.0f, 2000.0f}) {
        UseDevice(GetParam());
        Profile.Services["Ads"] = {{"HasFill", true}, {"BannerHeight", height}};
        Relaunch();
        // The result decides only whether Play is tapped. A launch that offers no such button
        // within 5 seconds simply goes on to the popups.
        if (RunUntil([] { return CanTap("Play"); }, 5)) Do("tap Play\nwait 3");  // the consent, at the first launch
        for (const auto& popup : popups) {
            const std::string name = fmt::format("{}, {} at {} dp", popup.name, GetParam(), height);
            Do(std::string(popup.open) + "\nwait 1");
            const SceneObject* banner = Scenes::FindObject("TestBanner");
            // The banner has to be there before the overlaps mean anything, hence an assertion
            // that ends the test.
            ASSERT_TRUE(banner && banner->IsActive()) << name;
            for (const std::string_view button : popup.buttons) {
                const auto item = Inspection::Find(button);
                ASSERT_TRUE(item && item->TapPoint) << button << ", " << name;
                EXPECT_FALSE(item->Bounds.Overlaps(Canvas::ScreenRect(*Scenes::FindObject("TestBanner"))))
                    << button << ", " << name;
            }
            // The next popup is opened in the same session, so this one must be gone before the
            // next script starts to tap.
            Do(std::string(popup.close) + "\nwait 1");
            EXPECT_FALSE(IsVisible(popup.buttons.back())) << "still open: " << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, PlayingUnderATallBanner,
                         testing::Values("phone", "phone-notch", "tablet", "tablet-small", "tester"), DeviceTestName);

TEST_F(PlayingWithAds, AnInterstitialThatNeverOpensHoldsTheWindowsOnlyForTheSharedLimitWithNoTap) {
    UseDevice("tester");
    Profile.Services["Ads"]["Failure"] = "NeverOpens";
    Relaunch();
    Random chance(1);
    Drive::Autoplay(Running(), chance).PlayUntil([] {
        return EuchreGame::GameData::Instance() && EuchreGame::GameData::Instance()->GetGame();
    });
    Do("play-hands 1");
    const std::size_t hands = CurrentGame().History().Rounds().size();
    // The same limit bounds both waits below. If it were 10 s, the window's button would have to
    // answer within 4.5 + 10 + 1 = 15.5 s, and the next hand would have to begin between 10 and 13
    // s after the tap.
    const double limit = OutsideWait::Limit.TotalSeconds();
    // The window comes 2.5 s after the hand, and may ask for an interstitial 2 s later.
    ASSERT_TRUE(RunUntil([] { return CanTap("NextHand"); }, 4.5 + limit + 1));
    Tap("NextHand");
    const double tapped = Time::UnscaledNow();
    // The next hand begins 2 s after the window's last interstitial is answered.
    EXPECT_TRUE(RunUntil([&] { return CurrentGame().History().Rounds().size() > hands; }, limit + 3));
    EXPECT_GE(Time::UnscaledNow() - tapped, limit) << "the plug-in accepted at least the last request";
    // An interstitial must really have been asked for, or the waits would prove nothing about ads.
    EXPECT_FALSE(Journalled("ads", "ShowInterstitial").empty());
}

TEST_F(PlayingWithAds, WithoutTheBlockerTheHandGoesOnOnceThePlayerHasClosedAnAdWhoseCloseIsNeverTold) {
    UseDevice("tester");
    Profile.Services["Ads"]["Failure"] = "NeverCloses";
    Restart();
    // The configuration has to be changed before the launch that receives it, so the restart and
    // the launch are separate steps here.
    App::Catalogues parts = App::ShippedCatalogues();
    parts.Configurations.Override<TessoraCore::Ads::Configurations::AdsConfiguration>(
        [](auto& ads) { ads.FullscreenAdInteractionBlockerTemplate = "Missing"; });
    Launch(std::move(parts));
    Do("play-hands 1");
    ASSERT_TRUE(RunUntil([] { return CanTap("NextHand"); }, 10));
    RunFor(60);  // the interstitials' spacing, from the one of the new game
    const std::size_t hands = CurrentGame().History().Rounds().size();
    Tap("NextHand");
    ASSERT_TRUE(RunUntil([] { return CanTap("CloseAd"); }, 3));
    Tap("CloseAd");
    RunFor(3);
    Shot("closed-ad-without-blocker");
    // The ad has left the screen, but the game has not been told. Three seconds later the hand is
    // still held, and the tap in the middle of the screen is what releases it.
    EXPECT_EQ(CurrentGame().History().Rounds().size(), hands) << "the next hand waits for the ad's answer";
    TapAt(Screen::Size() / 2);
    EXPECT_TRUE(RunUntil([&] { return CurrentGame().History().Rounds().size() > hands; }, 3));
}

// Needs nothing of the table's fixture, since play-hands does all the playing from the launch on.
class PlayingWithFailingAds : public AppTest, public testing::WithParamInterface<const char*> {};

TEST_P(PlayingWithFailingAds, TheNextHandIsDealtAllTheSame) {
    UseDevice("tester");
    Profile.Services["Ads"]["Failure"] = GetParam();
    Restart();
    Launch();
    // Two hands are needed: the second can be played only if the window after the first has let
    // the player go on.
    Do("play-hands 2");
    // This holds for each kind of failure, FailsToInitialize included: the game still asks for the
    // ad and has to cope with the answer or the lack of one.
    EXPECT_FALSE(Journalled("ads", "ShowInterstitial").empty());
}

INSTANTIATE_TEST_SUITE_P(Failures, PlayingWithFailingAds,
                         testing::Values("FailsToInitialize", "Refuses", "NeverOpens", "NeverCloses"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
