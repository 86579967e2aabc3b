/*
 * Plays the app with its developer tools and checks what they change: the deal, the computer's
 * levels, the timings and the crash log. Most tests choose a device by name, reach the debug page
 * through UsePage and press the overlay's buttons through Use; OpenOptions joins these steps. What
 * the buttons did is read from settings, the current game or the overlay's singletons. The last
 * test goes another way and launches as the editor, with a script that fixes the hands.
 */
#include "app/PlayTest.h"
#include "base/Files.h"
#include "core/diagnostics/CrashBreadcrumbHistory.h"
#include "debug/game/AiDebugIcon.h"
#include "debug/game/AnimationSpeedSliderTweaker.h"
#include "debug/game/DebugHUD.h"
#include "debug/game/GameConsole.h"
#include "debug/game/TicketDummy.h"
#include "debug/menu/DebugMenuSystem.h"
#include "drive/Autoplay.h"
#include "engine/time/Time.h"
#include "game/AnimationTimings.h"
#include "rules/EuchreGameEvents.h"
#include "support/CardText.h"
#include "support/Shot.h"

using namespace EuchreGame;
using testing::Contains;

namespace {

class DeveloperOverlay : public PlayTest {
protected:
    /// Taps rows of the game's developer page.
    void UsePage(const std::vector<std::string_view>& rows) {
        // The menu must already be in the scene, because the result of Find is used unchecked. The
        // rows are tapped in the order given, and the page is closed at the end, so a test may
        // call this again.
        Scenes::Find<TessoraCore::DebugSystem::DebugMenuSystem>()->OpenMenu();
        Do("wait 0.1\ntap DebugTabs\ntap Euchre tab");
        for (const std::string_view row : rows) Tap(row);
        Tap("DebugClose");
    }

    void OpenOptions() {
        SitDown("tester");
        UsePage({"ShowDebugMenu"});
        Use({"DebugOptions"});
    }

    /// Lets each button finish its bounce.
    void Use(const std::vector<std::string_view>& controls) {
        for (const std::string_view control : controls) {
            Tap(control);
            RunFor(0.4);
        }
    }

    // Valid only where the overlay exists: on the "phone" device Instance() is null.
    static DebugHUD& Hud() { return *DebugHUD::Instance(); }
};

TEST_F(DeveloperOverlay, AnOrdinaryDeviceHasNoneOfIt) {
    SitDown("phone");
    EXPECT_FALSE(DebugHUD::Instance() || GameConsole::Instance() || TicketDummy::Instance());
}

TEST_F(DeveloperOverlay, RigsTheNextDeal) {
    OpenOptions();
    Use({"I lead", "I deal", "I get both bowers"});
    EXPECT_FALSE(Hud().playFirst->IsOn());

    // The wishes are applied to a new deal, so a fresh game is started and given six seconds
    // before the hand is read.
    Controller().StartNewGame(false);
    RunFor(6);
    Shot("hud-options");

    EXPECT_EQ(CurrentRound().Dealer, Seat::Bottom);
    const ConstCardList hand = CurrentGame().GetHand(Seat::Bottom).Cards();
    // Both bowers are jacks, so the hand holds at least two. Chance may add another jack, hence
    // "at least" and not "exactly".
    EXPECT_GE(std::ranges::count(hand, Rank::Jack, &Card::Rank), 2) << TextOf(hand);

    // A second press of the same button withdraws the wish.
    Use({"I deal"});
    EXPECT_FALSE(Settings().HasDesiredDealer);
}

TEST_F(DeveloperOverlay, TheComputerPlaysAGameToItsEndAtTenTimesTheSpeed) {
    OpenOptions();
    Use({"Play for me", "x10", "DebugOptions"});
    EXPECT_EQ(Time::Scale(), 10);
    bool hasEnded = false;
    // The handler keeps a reference to the local flag, so the app has to be finished with it
    // before the test returns; Quit comes while the flag still exists.
    EuchreGameEvents::Instance()->OnFinishGame.Add([&hasEnded](const IGame&) { hasEnded = true; });

    Controller().StartNewGame(false);

    // Gives up after 240 steps and stops at the first step that finds the game over. An ad can
    // turn up on the way and has to be closed from here for the game to go on.
    for (int second = 0; second < 240 && !hasEnded; ++second) {
        RunFor(1);
        if (CanTap("CloseAd")) Tap("CloseAd");
    }
    EXPECT_TRUE(hasEnded);
    Quit();
}

TEST_F(DeveloperOverlay, TheWinButtonOpensTheResultWindow) {
    OpenOptions();
    DealHearts(Seat::Right);
    WaitFor("PassBid");
    Use({"Win", "DebugOptions"});
    WaitFor("NextGame");
    Shot("hud-win");
}

TEST_F(DeveloperOverlay, ALevelChosenForAnOpponentHoldsFromTheNextGameAndColoursItsIcon) {
    OpenOptions();
    // Bottom is the user's own seat, so a level for it leaves the override off. The choice for
    // Left, an opponent, turns it on and brings up the restart warning.
    Use({"Show levels", "Bottom choice", "AiNormal"});
    EXPECT_FALSE(Settings().OverrideAutomaticAi);
    Use({"Left choice", "AiEasy"});
    EXPECT_TRUE(Settings().OverrideAutomaticAi);
    EXPECT_TRUE(Hud().warnRestart->IsActive());
    Shot("hud-levels");

    // This deal comes after the choice, since a level counts only from the next game.
    DealHearts(Seat::Right);
    Use({"Reveal hands", "DebugOptions"});
    UsePage({"Show player order debug"});
    WaitFor("PassBid");
    Shot("hud-table");

    // Red 0, green 1, blue 0 and alpha 1 make opaque green, the colour for AiEasy.
    EXPECT_EQ(Scenes::FindObject("AiDebugIconLeft")->Get<SpriteRenderer>().Tint(), (Color{0, 1, 0, 1}));
}

TEST_F(DeveloperOverlay, TheConsoleTellsOneHandAndTheSlidersTuneTheTimings) {
    OpenOptions();
    DealHearts(Seat::Top);
    WaitFor("PassBid");
    // Opened at the user's turn to bid, when Right has already passed and the console has a line
    // to show.
    Use({"Console"});
    Shot("hud-console");
    EXPECT_TRUE(IsVisible("Right passes\n"));
    // A new deal empties the console, which tells of one hand only.
    DealHearts(Seat::Right);
    RunFrames(2);
    EXPECT_EQ(GameConsole::Instance()->stackTrace->Text(), "");

    const float firstDeal = AnimationHelper::AnimationConfig().LongDealAnimationTime;
    Use({"CloseConsole", "Timings"});
    Shot("hud-timings");
    // Opening the sliders must not write to the timings; only moving one may.
    EXPECT_EQ(AnimationHelper::AnimationConfig().LongDealAnimationTime, firstDeal);
    // The value is set on the slider itself and reaches the timings within two frames. Its label
    // shows three decimals, so 1.5 reads "1.500".
    Scenes::Find<AnimationSpeedSliderTweaker>()->SliderObject->SetValue(1.5f);
    RunFrames(2);
    EXPECT_EQ(AnimationHelper::AnimationConfig().LongDealAnimationTime, 1.5f);
    EXPECT_TRUE(IsVisible("1.500"));
}

TEST_F(DeveloperOverlay, HistoryReachesTheCrashReporterOnceTheRemoteSwitchIsOn) {
    // Written before SitDown so that the launch finds the switch. The test then polls AllowLog,
    // because the value may take effect only later.
    WriteFile(Device().Folder.DeviceFiles() / "remote-config.json",
              R"({"EuchreHistoryLogger": {"AllowLoggingHistory": true}})");
    SitDown("tester");
    ASSERT_TRUE(RunUntil(CrashBreadcrumbHistory::AllowLog));

    // The space at the end belongs to the row's text and must stay for the tap to find it.
    UsePage({"Throw Crash "});

    std::vector<std::string> lines;
    for (const Json& entry : Journalled("crash_reporter", "log")) lines.push_back(entry["message"]);
    EXPECT_EQ(std::ranges::count(lines, "Set debug HUD of euchre to : False"), 2);
    // The message is compared with the game as it stands now, so no play may come between the
    // crash and this line.
    EXPECT_THAT(lines, Contains("Game data on crash : " + CurrentGame().ToString()));
}

// Has no expectation after the objects are destroyed: it passes if the three rows can be tapped
// without an error. The wait for Instance() comes first because Hud() dereferences it.
TEST_F(DeveloperOverlay, TheGamesPageWorksWithoutAGameScene) {
    UseDevice("tester");
    Relaunch();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(DebugHUD::Instance()); }));
    Controller().Object().Destroy();
    Hud().Object().Destroy();
    UsePage({"ShowDebugMenu", "Show player order debug", "Throw Crash "});
}

TEST_F(DeveloperOverlay, InTheEditorAScriptDealsExactlyItsHands) {
    Profile.IsEditor = true;
    Restart();
    TicketSettings settings = TicketSettings::Load();
    settings.useTicketDummy = true;
    Launch();
    // Added after the launch but before the autoplay reaches a game, so that the script is in
    // place when the cards are dealt.
    SceneObject::Create("Ticket").Add<TicketDummy>(settings);
    Random chance;
    Drive::Autoplay(Running(), chance).PlayUntil([] {
        return GameData::Instance() && GameData::Instance()->GetGame();
    });
    RunFrames(5);

    // Indexed by the numeric value of Seat, so the strings must keep the order of that enum. The
    // order of cards within a hand does not matter.
    const char* hands[] = {"JH JD AH KH AD", "9D TH 9C QS TS", "TD QH TC 9S KC", "QD KD QC KS AS"};
    for (const Seat seat : EnumValues<Seat>) {
        EXPECT_THAT(CurrentGame().GetHand(seat).Cards(),
                    testing::UnorderedElementsAreArray(CardsOf(hands[static_cast<int>(seat)])));
    }
}

}  // namespace
