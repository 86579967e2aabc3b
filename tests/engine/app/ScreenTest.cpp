/*
 * Checks that the safe area leaves out the cutout's edge however the device is turned.
 */
#include "engine/app/Screen.h"
#include "support/EngineTest.h"

namespace {

using ScreenTest = EngineTest;

TEST_F(ScreenTest, TheCutoutTurnsWithTheDevice) {
    // The cutout takes the top 100 of 2000 pixels, which leaves 1900; turned left, that strip lies
    // at x 0 to 100.
    Screen::SetShape({.Width = 1000, .Height = 2000, .Cutouts = {{400, 1900, 200, 100}}});
    const struct {
        ScreenOrientation orientation;
        Rect safeArea;
    } cases[] = {
        {ScreenOrientation::LandscapeLeft, {100, 0, 1900, 1000}},
        {ScreenOrientation::LandscapeRight, {0, 0, 1900, 1000}},
        {ScreenOrientation::Portrait, {0, 0, 1000, 1900}},
    };
    for (const auto& c : cases) {
        Screen::SetOrientation(c.orientation);
        EXPECT_EQ(Screen::SafeArea(), c.safeArea) << EnumName(c.orientation);
    }
}

}  // namespace
