/*
 * Plays hands and games to their end and checks the windows that follow: when they open, what they
 * show, which ads they ask for and what is live again after they close. `TimeFrom` notes the
 * moment of an event and `SecondsFromEventUntil` runs the app until a condition holds, so
 * `TimeFrom` has to come before the play that raises the event. Interstitials can be held back and
 * answered later, which catches the app while it waits. The device fixture repeats the round, new
 * game and end windows on each screen shape.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/BetweenHandsTest.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tween.h"
#include "framework/contracts/share/IShareManager.h"
#include "rules/hooks/Wiring.h"
#include "screens/results/FinishGameWindow.h"
#include "screens/results/FinishRoundMisdealWindow.h"
#include "screens/results/FinishRoundWindow.h"
#include "screens/topbar/HeaderScore.h"
#include "screens/topbar/TopHUD.h"
#include "support/Shot.h"

using namespace EuchreGame;
using namespace EuchreGame::UI;
using TessoraCore::Share::SharingApp;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

struct WatchedSharing : TessoraCore::Share::IShareManager {
    void Share(std::function<void()>, const std::string&, const std::string&, const std::string&,
               const Sprite&) override {
        ++Shares;
    }
    // An empty `Preferred` equals no app, so with `std::nullopt` every app counts as not
    // installed.
    bool IsSharedAppInstalled(SharingApp app) const override { return app == Preferred; }
    std::vector<std::string> AppPriorityList() const override { return {}; }
    std::optional<SharingApp> AppPriority() const override { return Preferred; }

    std::optional<SharingApp> Preferred;
    int Shares = 0;
};

class ResultWindows : public BetweenHandsTest {
protected:
    /// From now on each raise starts the clock of `SecondsFromEventUntil` again.
    template <class... Args>
    void TimeFrom(Event<Args...>& event) {
        event.Add(this, [this](Args...) { _eventTime = Time::Now(); });
    }
    // Counts from the last raise, not from this call, so several calls can measure against one
    // event: 2.5 and then 4.5 in the first test are both seconds since the round finished.
    double SecondsFromEventUntil(const std::function<bool()>& condition) {
        EXPECT_TRUE(RunUntil(condition));
        return Time::Now() - _eventTime;
    }

    // Tricks are numbered from 1. With the first and third star lit the result is "*-*--".
    static std::string LitStars(const FinishRoundStars& stars) {
        std::string lit;
        for (int trick = 1; trick <= 5; ++trick) lit += stars.GetStar(trick)->IsActive() ? '*' : '-';
        return lit;
    }
    // Writes one mark for each trick of the current round in the notation of `LitStars`, so the
    // two strings can be compared directly.
    static std::string TricksOf(TeamType team) {
        std::string taken;
        for (const ConstTrickPtr& trick : CurrentRound().Tricks()) taken += trick->GetWinnerTeam() == team ? '*' : '-';
        return taken;
    }

    // Passes in both rounds of bidding. The dealer must not be forced to name a suit, so the
    // setting is cleared before the deal; the hand then ends as a tie.
    void Misdeal() {
        Settings().ApplyStickToTheDealerNextRound = false;
        DealHearts(Seat::Right);
        WaitFor("PassBid");
        Tap("PassBid");
        WaitFor("PassTrump");
        Tap("PassTrump");
    }

private:
    double _eventTime = 0;
};

TEST_F(ResultWindows, AHandIsShownTrickByTrickAndAddedToTheTotals) {
    Begin();
    TimeFrom(EuchreGameEvents::Instance()->OnFinishRound);
    WinHand();
    auto& window = The<FinishRoundWindow>();
    const std::string points = std::to_string(CurrentRound().GetScore(TeamType::Us));
    EXPECT_TRUE(IsFooterBanned());
    EXPECT_FALSE(IsTopBarLive());

    EXPECT_NEAR(SecondsFromEventUntil([&] { return window.IsOpened(); }), 2.5, 0.04);
    // No star is lit as the window opens; they have all been settled by the time the button can be
    // tapped, two seconds later.
    EXPECT_EQ(LitStars(window.starsUs), "-----");
    EXPECT_THAT(Sent("tk_round"), testing::IsSupersetOf({"finish " + points, "win " + points}));
    EXPECT_NEAR(SecondsFromEventUntil([] { return CanTap("NextHand"); }), 4.5, 0.07);
    EXPECT_EQ(LitStars(window.starsUs), TricksOf(TeamType::Us));
    EXPECT_EQ(LitStars(window.starsThem), TricksOf(TeamType::Them));
    EXPECT_EQ(window.currentScoreUs->Text(), "+" + points);
    EXPECT_EQ(window.currentScoreThem->Text(), "+0");
    EXPECT_TRUE(IsVisible("You won the hand!"));
    EXPECT_FALSE(IsVisible("You lost the hand"));
    EXPECT_TRUE(window.glitterParticles.at(0)->IsPlaying());

    // The total counts up late: 0.8 s after the button comes alive it is still 0, and at 2 s it
    // has the points. The top bar keeps its old total until the window is closed.
    RunFor(0.8);
    EXPECT_EQ(window.scoreUs->Text(), "0");
    RunFor(1.2);
    EXPECT_EQ(window.scoreUs->Text(), points);
    EXPECT_EQ(The<HeaderScore>().textValueUs->Text(), "0");

    // A looping tween on an unrelated object never ends by itself, so if it has stopped after the
    // tap, closing the window has ended tweens that are not its own.
    const Tween elsewhere = Tween::Timer(SceneObject::Create("Glow"), 1).Loop();
    TapAndBounce("NextHand");
    EXPECT_EQ(The<HeaderScore>().textValueUs->Text(), points);
    EXPECT_TRUE(elsewhere.IsRunning());
    EXPECT_TRUE(IsTopBarLive());
    EXPECT_FALSE(IsFooterBanned());
    EXPECT_FALSE(Ads->Mrec);
    RunFor(2);
    EXPECT_EQ(CurrentGame().History().Size(), 2);
}

TEST_F(ResultWindows, ContinueAndTheNextHandEachWaitForTheirInterstitial) {
    Begin();
    Ads->Withholds = true;
    WinHand();
    // Well past the 4.5 s after which the button is otherwise ready, so only the unanswered
    // interstitial can be holding it back.
    RunFor(8);
    EXPECT_FALSE(CanTap("NextHand"));
    Ads->Answer();
    TapAndBounce("NextHand");
    RunFor(5);
    // The second interstitial has been asked for but not answered, so there is still one hand in
    // the history and the footer stays banned.
    EXPECT_THAT(Ads->Moments, ElementsAre("EndRoundBeforeResults", "EndRoundAfterResults"));
    EXPECT_EQ(CurrentGame().History().Size(), 1);
    EXPECT_TRUE(IsFooterBanned());

    Ads->Answer();
    RunFor(2.1);
    EXPECT_EQ(CurrentGame().History().Size(), 2);
    EXPECT_FALSE(IsFooterBanned());
}

TEST_F(ResultWindows, ANewGameLiftsTheRoundWindowsBanAndOutdatesItsInterstitial) {
    Begin();
    WinHand();
    ASSERT_TRUE(RunUntil([] { return CanTap("NextHand"); }));
    // Withheld only now, so that the interstitial before the results has already gone through and
    // the one after them is left open.
    Ads->Withholds = true;
    TapAndBounce("NextHand");

    Controller().StartNewGame(false);
    EXPECT_FALSE(IsFooterBanned());
    // The answer belongs to the round of the old game. If it still dealt, the new game would have
    // two hands in its history.
    Ads->Answer();
    RunFor(3);
    EXPECT_EQ(CurrentGame().History().Size(), 1);
}

TEST_F(ResultWindows, TheMediumRectangleIsPlacedAgainWhenItsWindowIsLaidOutAnew) {
    Begin();
    const auto expectOverItsPlace = [this](const char* when) {
        // Read afresh on each call, since a new layout moves the reference object too.
        const Rect place = Canvas::ScreenRect(*Scenes::FindObject("MrecReference"));
        ASSERT_TRUE(Ads->Mrec) << when;
        EXPECT_NEAR(Ads->Mrec->Center().X, place.Center().X, 1) << when;
        EXPECT_NEAR(Ads->Mrec->Center().Y, place.Center().Y, 1) << when;
    };
    WinHand();
    RunFor(6.5);
    expectOverItsPlace("shown");
    const Rect shown = *Ads->Mrec;

    Screen::SetShape({.Width = 1440, .Height = 2560, .Dpi = Screen::Dpi()});
    RunFrames(3);
    expectOverItsPlace("after a change of screen");
    // Shows that the place really moved; otherwise a rectangle that was never placed again would
    // pass as well.
    EXPECT_NE(Ads->Mrec->Center(), shown.Center());

    TapAndBounce("NextHand");
    // Differs from the shape before it, so the layout runs once more, this time with the window
    // closed.
    Screen::SetShape({.Width = 1080, .Height = 2160, .Dpi = Screen::Dpi()});
    RunFrames(3);
    EXPECT_FALSE(Ads->Mrec) << "a hidden rectangle stays hidden";
}

TEST_F(ResultWindows, AMisdealShowsFromTwoToFiveSecondsAndDealsOnce) {
    Begin();
    TimeFrom(EuchreGameEvents::Instance()->OnTieRound);
    Misdeal();
    auto& window = The<FinishRoundMisdealWindow>();
    EXPECT_NEAR(SecondsFromEventUntil([&] { return window.IsOpened(); }), 2, 0.04);
    RunFor(1);
    Shot("misdeal");
    EXPECT_FALSE(IsFooterBanned());
    EXPECT_NEAR(SecondsFromEventUntil([&] { return !window.IsOpened(); }), 5.2, 0.08);

    // Leaves time for a second deal or a second showing, either of which would raise the counts
    // below.
    RunFor(8);
    EXPECT_EQ(CurrentGame().History().Size(), 2);
    EXPECT_THAT(Sent("tk_screen_show_missdeal"), SizeIs(1));
    EXPECT_THAT(Ads->Moments, IsEmpty());
}

TEST_F(ResultWindows, AGameEndsWithItsResultAndContinueStartsTheNext) {
    Begin();
    const auto sharing = std::make_shared<WatchedSharing>();
    TessoraCore::Services::Set<TessoraCore::Share::IShareManager>(sharing);
    const auto moreGames = std::make_shared<WatchedMoreGames>();
    Wire<IMoreGames>(moreGames);
    // The handler holds its own share of the string, so a sound played after this body has
    // returned still writes to a live one.
    const auto heard = std::make_shared<std::string>();
    Audio::OnPlayed().Add(this, [heard](const PlayedSound& sound) { *heard = sound.Clip; });
    TimeFrom(EuchreGameEvents::Instance()->OnFinishGame);
    auto& window = The<FinishGameWindow>();

    // The two rows pair both results with both kinds of share button: no preferred app gives the
    // plain one, a preferred app the social one.
    const struct {
        bool isWin;
        const char* result;
        const char* sound;
        std::optional<SharingApp> app;
        const char* shareButton;
    } cases[] = {
        {true, "You win the game!", "victory", std::nullopt, "NormalShare"},
        {false, "You lost the game!", "defeat", SharingApp::whatsapp, "SocialShare"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        sharing->Preferred = c.app;
        // Ends the game at once, without playing it out; the winner's side is still expected to
        // read 10.
        Controller().FinishGame(c.isWin);
        EXPECT_TRUE(IsFooterBanned());
        EXPECT_NEAR(SecondsFromEventUntil([&] { return window.content->IsActive(); }), 3, 0.04);
        EXPECT_THAT(*heard, HasSubstr(c.sound));
        RunFor(1);
        EXPECT_TRUE(IsVisible(c.result));
        EXPECT_EQ(window.win->IsActive(), c.isWin);
        EXPECT_EQ(window.lose->IsActive(), !c.isWin);
        EXPECT_EQ((c.isWin ? window.scoreUs : window.scoreThem)->Text(), "10");
        // Two booleans that differ: exactly one of the share buttons is visible.
        EXPECT_NE(IsVisible("NormalShare"), IsVisible("SocialShare"));
        EXPECT_TRUE(moreGames->IsPanelOpen);
        TapAndBounce(c.shareButton);

        TapAndBounce("NextGame");
        EXPECT_TRUE(CurrentGame().IsGameInProgress());
        EXPECT_FALSE(IsFooterBanned() || Ads->Mrec || moreGames->IsPanelOpen);
        WaitForTopBar();
    }
    EXPECT_EQ(sharing->Shares, 2);
    EXPECT_THAT(Ads->Moments, IsEmpty());
}

TEST_F(ResultWindows, FourComputersGoOnByThemselvesOnceForEachWindow) {
    Begin();
    for (const Seat seat : EnumValues<Seat>) Settings().GetProfile(seat).PlayerType = PlayerType::Ai;
    DealHearts(Seat::Bottom);
    // At most 400 steps of half a second, 200 s of game time, so a table that gets stuck fails the
    // check below and does not hang the test.
    for (int steps = 0; steps < 400 && CurrentGame().History().Size() < 2; ++steps) {
        Running().Step(TimeSpan::FromSeconds(0.5));
    }
    // Time for a window that goes on twice to deal a third hand.
    RunFor(5);
    EXPECT_EQ(CurrentGame().History().Size(), 2);
    EXPECT_THAT(Ads->Moments, ElementsAre("EndRoundBeforeResults", "EndRoundAfterResults"));

    // Games started so far have sent this event too, so the count is compared with the one before
    // and must grow by exactly one, with nobody tapping.
    const std::size_t gamesBefore = Sent("tk_game_started").size();
    Controller().FinishGame(true);
    RunFor(5);
    EXPECT_THAT(Sent("tk_game_started"), SizeIs(gamesBefore + 1));
    EXPECT_FALSE(IsFooterBanned() || Ads->Mrec);
}

class ResultWindowsOnDevice : public ResultWindows, public testing::WithParamInterface<const char*> {
protected:
    /// Looks at the open window without a medium rectangle, and then with one.
    void Inspect(const std::string& name) {
        SCOPED_TRACE(name);
        Shot(name + "-" + GetParam());
        Ads->HasFill = true;
        RunFrames(2);
        // `value()` throws when no rectangle is up, so the checks below never read an empty one.
        const Rect ad = Ads->Mrec.value();
        // The intersection keeps the lower corner of the rectangle only if that corner lies inside
        // the safe area.
        EXPECT_EQ(Screen::SafeArea().Intersection(ad).Min(), ad.Min());
        // With the checks below, this fixes the order in rising Y: zero, panel, rectangle, top bar
        // background, with no overlap.
        EXPECT_LT(ad.Max().Y, Canvas::ScreenRect(The<TopHUD>().m_TopHudBackground->Object()).Y);
        for (const Window* window : Scenes::FindAll<Window>()) {
            if (!window->background || !window->content->IsActive()) continue;
            const Rect panel = Canvas::ScreenRect(window->content->Child(0));
            EXPECT_LT(panel.Max().Y, ad.Y);
            EXPECT_GT(panel.Y, 0);
            for (const Button* button : window->content->FindAllBelow<Button>()) {
                // Pixels divided by density: at a density of 3 a button has to be at least 132
                // pixels high.
                EXPECT_GE(Canvas::ScreenRect(button->Object()).Height / Screen::Density(), 44);
            }
        }
        Shot(name + "-ad-" + GetParam());
        // Taken away again, so that the next inspection also begins without a rectangle.
        Ads->HasFill = false;
    }
};

TEST_P(ResultWindowsOnDevice, EachMakesRoomForTheMediumRectangle) {
    Begin(GetParam());
    WinHand();
    RunFor(6.5);
    Inspect("round");
    TapAndBounce("NextHand");

    TapAndBounce("NewGame");
    Inspect("new-game");
    TapAndBounce("KeepPlaying");

    for (const bool isWin : {true, false}) {
        Controller().FinishGame(isWin);
        // The end window shows its content 3 s after the game finishes, so it is up by now.
        RunFor(5);
        Inspect(isWin ? "won" : "lost");
        TapAndBounce("NextGame");
        WaitForTopBar();
    }
    RunFor(5);
    Shot(std::string("table-") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(, ResultWindowsOnDevice, DeviceShapes(), DeviceTestName);

}  // namespace
