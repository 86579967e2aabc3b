/*
 * Launches a program of two scenes, the real shell and a game scene that just counts its loads,
 * and checks when the shell moves on. The tests vary the device, which way it is held and whether
 * the game scene can be found, then step frames and compare the count, the screen's shape and the
 * reported errors.
 */
#include <utility>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "screens/shell/Main.h"
#include "screens/shell/SceneLoader.h"
#include "screens/shell/ShellScene.h"
#include "support/DesktopTest.h"

namespace {

class Shell : public DesktopTest {
protected:
    // The phone is made from the profile when the engine starts, so the device and the swapped
    // sides must be set before `Restart`.
    void Launch(const std::string& device, bool isTurned) {
        UseDevice(device);
        if (isTurned) std::swap(Profile.Screen.Width, Profile.Screen.Height);
        Restart();
        Loads = 0;
        Running().Launch({.Scenes = {{"Shell", [] { BuildShellScene("Game"); }}, {"Game", [this] { ++Loads; }}}});
    }

    int Loads = 0;
};

}  // namespace

TEST_F(Shell, TurnsTheScreenAndLoadsTheGameOnceWaitingOnlyForAPhoneThatIsHeldSideways) {
    const struct {
        const char* device;
        bool isTurned;
        bool waits;
        bool endsInLandscape;
    } cases[] = {
        {"phone", false, false, false},
        {"phone", true, true, false},
        {"tablet", true, false, true},
        {"tablet-small", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}, turned: {}", c.device, c.isTurned));
        Launch(c.device, c.isTurned);
        RunFrames(3);
        EXPECT_EQ(Loads, c.waits ? 0 : 1);
        RunFor(2);
        EXPECT_EQ(Loads, 1);
        EXPECT_EQ(Screen::Width() > Screen::Height(), c.endsInLandscape);
        EXPECT_FALSE(Input::IsMultiTouchEnabled());
        EXPECT_NE(Scenes::Find<OrientationManager>(), nullptr);
    }
}

TEST_F(Shell, APhoneThatWillNotTurnGetsTheGameAfterASecond) {
    Launch("phone", true);
    // Runs before each frame of `RunUntil`, so the screen is put back sideways each time and the
    // manager can't turn it.
    const auto holdSideways = [this] {
        Scenes::Find<OrientationManager>()->SetEnabled(false);
        Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
        return Loads > 0;
    };
    RunFrames();
    // 54 frames pass without a load, and the 36 below reach 1.5 s, so the shell must give up
    // waiting in between.
    EXPECT_FALSE(RunUntil(holdSideways, 0.9));
    EXPECT_TRUE(RunUntil(holdSideways, 0.6));
}

TEST_F(Shell, AMissingSceneIsReportedAndTheShellStays) {
    const auto build = [] {
        BuildShellScene("Game");
        // With no descriptions left, the name "Game" can't be resolved when the shell asks for it.
        Scenes::Find<SceneLoader>(Inactive::Include)->SceneDescs.clear();
    };
    Running().Launch({.Scenes = {{"Shell", build}}});
    RunFrames(5);
    // Taking the error also keeps `TearDown` from failing the test over it.
    EXPECT_THAT(TakeUncaught(), testing::ElementsAre(testing::HasSubstr("Scene type wasn't found: Game")));
    EXPECT_EQ(Scenes::ActiveName(), "Shell");
}
