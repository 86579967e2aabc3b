/*
 * Checks the top bar: its place on each device, its background and indicator, its totals, and the
 * windows and ads that its buttons bring up. Most tests deal with the new game window, which stops
 * time while it is open, so each way out of it has to start time again and give back the footer.
 * `ExpectGameRunning` gathers those conditions. Interstitials are held back to let other things
 * happen before their answer arrives.
 */
#include <memory>
#include <string>

#include "app/BetweenHandsTest.h"
#include "core/utilities/screen/OrientationManager.h"
#include "framework/contracts/adsreminder/IPersonalizedAdsReminder.h"
#include "rules/hooks/Wiring.h"
#include "screens/newgame/NewGameWindow.h"
#include "screens/topbar/HeaderScore.h"
#include "screens/topbar/TopHUD.h"
#include "support/CardText.h"
#include "support/Shot.h"
#include "table/cards/CardViewRegistry.h"
#include "table/themes/BackgroundTheme.h"

using namespace EuchreGame;
using namespace EuchreGame::UI;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

// Never asks for the indicator by itself, so only raising `Shown` can bring it up. It runs actions
// at once, as a reminder that is already initialized.
struct QuietReminder : TessoraCore::PersonalizedAdsReminder::Module::IPersonalizedAdsReminder {
    bool ShouldShowIndicator() const override { return false; }
    bool ShouldShowSettingButton() const override { return false; }
    Event<>& OnPopupShown() override { return Shown; }
    void OpenOsSettings() override {}
    void ExecuteWhenInitialized(std::function<void()> action) override { action(); }

    Event<> Shown;
};

class TopBar : public BetweenHandsTest {
protected:
    void OpenNewGameWindow() {
        WaitForTopBar();
        TapAndBounce("NewGame");
    }
    void ExpectGameRunning() {
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(IsFooterBanned());
        EXPECT_FALSE(Ads->Mrec);
        EXPECT_FALSE(IsVisible("KeepPlaying"));
    }
};

TEST_F(TopBar, StandsWhereTheDeviceWantsItHoweverOftenTheScreenChanges) {
    // The tablet comes last with the same values as the phone, so anything left over from the
    // notch would show.
    const struct {
        const char* device;
        float barY;
        float mrecY;
    } cases[] = {{"phone", -155, -132}, {"phone-notch", -240, -272}, {"tablet", -155, -132}};
    for (const auto& c : cases) {
        SitDown(c.device);
        // Another raise must leave the bar where it is; an offset added to the present position
        // would drift with each one.
        OrientationManager::OnScreenChanged().Raise();
        EXPECT_EQ(The<TopHUD>().Box().AnchoredPosition(), (Vec2{0, c.barY})) << c.device;
        EXPECT_EQ(The<TopHUD>().m_Mrec->Box().AnchoredPosition().Y, c.mrecY) << c.device;
    }
    EXPECT_EQ(The<TopHUD>().newGame->Box().AnchoredPosition().X, -153);
    EXPECT_EQ(The<TopHUD>().settings->Box().AnchoredPosition().X, 61.5f);
    EXPECT_EQ(The<TopHUD>().statistics->Box().AnchoredPosition().X, 162);
}

TEST_F(TopBar, FollowsTheBackgroundAndTheAdsReminder) {
    Begin();
    auto& bar = The<TopHUD>();
    const Sprite before = bar.m_TopHudBackground->GetSprite();
    BackgroundTheme::Instance()->SetBackground(2);
    EXPECT_NE(bar.m_TopHudBackground->GetSprite(), before);
    EXPECT_EQ(bar.m_TopHudBackground->GetSprite(), BackgroundTheme::Instance()->GetTopBarBackgroundSprite());

    const auto reminder = std::make_shared<QuietReminder>();
    TessoraCore::Services::Set<QuietReminder::IPersonalizedAdsReminder>(reminder);
    // The bar was there before this reminder was set, and being enabled anew makes it turn to the
    // new one.
    bar.SetEnabled(false);
    bar.SetEnabled(true);
    EXPECT_FALSE(bar.settingsIndicator->IsLive());
    reminder->Shown.Raise();
    EXPECT_TRUE(bar.settingsIndicator->IsLive());
}

TEST_F(TopBar, AResumedGameHasItsTotalsAndLiveButtons) {
    Begin();
    WinHand();
    ASSERT_TRUE(RunUntil([] { return CanTap("NextHand"); }));
    TapAndBounce("NextHand");
    RunFor(8);
    const std::string total = std::to_string(CurrentGame().GetScore(TeamType::Us));

    // Begins a second time on the same saved game, so the total read before must be the one shown
    // after.
    Begin();
    RunFor(1);
    EXPECT_EQ(The<HeaderScore>().textValueUs->Text(), total);
    EXPECT_TRUE(The<HeaderScore>().textValueUs->IsLive());
    EXPECT_TRUE(IsTopBarLive());
}

TEST_F(TopBar, MoreGamesIsOffWhileTheStoreIsOpen) {
    Begin();
    const auto moreGames = std::make_shared<WatchedMoreGames>();
    Wire<IMoreGames>(moreGames);
    RunFor(10);
    Shot("more-games");

    TapAndBounce("MoreGames");
    EXPECT_EQ(moreGames->StoreLocation, "TOP_HUD_MORE_GAMES");
    EXPECT_FALSE(CanTap("MoreGames"));
    // The button stays off until the store reports that it has closed; no time passing is needed
    // to bring it back.
    moreGames->OnMiniStoreClose.Raise();
    EXPECT_TRUE(CanTap("MoreGames"));
}

TEST_F(TopBar, TheNewGameWindowFreezesAFlyingCardUntilCancel) {
    Begin();
    DealHearts(Seat::Right);
    WaitFor("OrderUp");
    Tap("OrderUp");
    WaitFor("PlayHint");
    // A reference to the pose, so each later `Position()` reads where the card is at that moment.
    const Transform& card = CardViewRegistry::Instance()->GetCard(CardOf("JH"))->Pose();
    Tap("CardViewJH");
    // Follows the tap on the card with no wait between, so the card is still on its way when the
    // window opens.
    Tap("NewGame");
    EXPECT_FALSE(CanTap("Settings"));
    RunFor(0.25);

    const Vec3 frozen = card.Position();
    RunFor(3);
    // Compared exactly: with time stopped the card must not move at all in 3 s.
    EXPECT_EQ(card.Position(), frozen);
    EXPECT_TRUE(IsFooterBanned());
    EXPECT_TRUE(Ads->Mrec);

    Tap("KeepPlaying");
    // Off as soon as the other button is tapped, so the window cannot be left in two ways at once.
    EXPECT_FALSE(CanTap("StartNewGame"));
    RunFor(0.5);
    EXPECT_NE(card.Position(), frozen);
    ExpectGameRunning();
    EXPECT_TRUE(IsTopBarLive());
}

TEST_F(TopBar, ANewGameWaitsForItsInterstitialAndGivesTheBarBackAfterTheIntroduction) {
    Begin();
    Ads->Withholds = true;
    OpenNewGameWindow();
    ASSERT_TRUE(Ads->Mrec);
    const auto oldGame = GameData::Instance()->GetGame();
    TapAndBounce("StartNewGame");
    EXPECT_THAT(Ads->Moments, ElementsAre("NewGame"));
    EXPECT_FALSE(Ads->Mrec) << "wanted still, it would come back for a frame as the ad closes";
    // Until the ad is answered the old game stays in place and time stands still.
    EXPECT_EQ(GameData::Instance()->GetGame(), oldGame);
    EXPECT_EQ(Time::Scale(), 0);

    Ads->Answer();
    // The event begins with whether the game came from the new game button, so "true" is this
    // window's own start and "false" one made by the controller.
    EXPECT_THAT(Sent("tk_game_started"), ElementsAre(StartsWith("true")));
    ExpectGameRunning();
    // The game already runs, but the bar stays off until the introduction is over.
    EXPECT_FALSE(IsTopBarLive());
    RunFor(6);
    EXPECT_TRUE(IsTopBarLive());
}

TEST_F(TopBar, AGameThatStartsWhileTheNewGameInterstitialIsUpIsTheOneToPlay) {
    Begin();
    Ads->Withholds = true;
    OpenNewGameWindow();
    TapAndBounce("StartNewGame");
    Controller().StartNewGame(false);
    const auto started = GameData::Instance()->GetGame();

    // The late answer must not replace the game that has started meanwhile; a second start would
    // add an event beginning with "true".
    Ads->Answer();
    RunFor(0.5);
    EXPECT_EQ(GameData::Instance()->GetGame(), started);
    EXPECT_THAT(Sent("tk_game_started"), ElementsAre(StartsWith("false")));
    ExpectGameRunning();
}

TEST_F(TopBar, AGameThatStartsUnderTheNewGameWindowIsNotLeftFrozen) {
    Begin();
    OpenNewGameWindow();
    Tap("StartNewGame");
    // Comes straight after the tap, before the window has acted on it. The window must then drop
    // its own start but still let time run again.
    Controller().StartNewGame(false);
    RunFor(0.5);
    ExpectGameRunning();
    EXPECT_THAT(Sent("tk_game_started"), ElementsAre(StartsWith("false")));
}

}  // namespace
