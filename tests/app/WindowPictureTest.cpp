/*
 * Compares the picture in a real window with a fresh repaint of the same screen after each of 40
 * taps, so that an area the window failed to redraw shows up as a difference.
 */
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "app/AppTest.h"
#include "engine/app/Application.h"
#include "engine/graphics/Texture.h"
#include "engine/window/Screenshot.h"
#include "engine/window/Window.h"

namespace {

/// The app in a window off screen, on the stepped clock.
class InAWindow : public AppTest {
protected:
    void SetUp() override {
        // SDL reads the variable when its video starts, so it has to be set before the window is
        // made and can go right after.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Shown.emplace("Euchre");
        unsetenv("SDL_VIDEODRIVER");
        AppTest::SetUp();
    }

    std::optional<Window> Shown;
};

// Returns the largest gap in a single colour channel and ignores alpha: (10, 20, 30) against (12,
// 20, 29) gives 2. Both textures must have the same size.
int LargestDifference(const Texture& a, const Texture& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
        const Rgba x = a.Pixels()[i];
        const Rgba y = b.Pixels()[i];
        largest = std::max({largest, std::abs(x.R - y.R), std::abs(x.G - y.G), std::abs(x.B - y.B)});
    }
    return largest;
}

TEST_F(InAWindow, ShowsAfterEveryTapOfASeededGameWhatAWholeRepaintShows) {
    Launch();
    for (int tap = 0; tap < 40; ++tap) {
        Do("play-taps 1");
        Application::SetTargetFrameRate(1'000'000);  // so that the window's loop never waits for its beat
        ASSERT_TRUE(Shown->RunOnce(Running()));
        const Texture shown = Shown->Picture();
        const Texture whole = CaptureScreen(shown.Width(), shown.Height());
        EXPECT_LE(LargestDifference(shown, whole), 1) << "after tap " << tap;
    }
}

}  // namespace
