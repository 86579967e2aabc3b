/*
 * Starts the engine once for each screen shape and checks the camera's zoom and the position a
 * table slot picks. Each position gets its own X, so the X read back tells which layout was
 * chosen.
 */
#include "support/DesktopTest.h"
#include "table/orientation/CameraZoom.h"
#include "table/orientation/OrientationViews.h"

namespace EuchreGame {
namespace {

using OrientationTest = DesktopTest;

TEST_F(OrientationTest, TheZoomAndASlotFollowTheScreensShape) {
    constexpr float Portrait = 1, VeryLong = 2, Landscape = 3;
    // Height over width is 2.17 for 1080 by 2340, still plain portrait, but 2.22 for 1080 by 2400,
    // which is already very long.
    const struct {
        ScreenShape Screen;
        float Zoom;
        float Slot;
    } cases[] = {
        {{1080, 1920, 440, {}}, 6, Portrait}, {{640, 1136, 320, {}}, 5, Portrait},
        {{1080, 2340, 440, {}}, 6, Portrait}, {{1080, 2400, 440, {}}, 6, VeryLong},
        {{768, 1024, 160, {}}, 5, Portrait},  {{2560, 1600, 320, {}}, 6, Landscape},
    };
    for (const auto& c : cases) {
        Profile.Screen = c.Screen;
        Restart();
        auto& camera = SceneObject::Create("Camera").Add<Camera>(1);
        camera.Object().Add<CameraZoom>();
        auto& slot = SceneObject::Create("Slot").Add<TableSlotViewOrientation>();
        slot.gameCamera = camera;
        slot.positionPortrait.X = Portrait;
        slot.positionPortraitVeryLongAspectRatio.X = VeryLong;
        slot.positionLandscape.X = Landscape;
        RunFrames();
        EXPECT_EQ(camera.OrthographicSize(), c.Zoom) << c.Screen.Height;
        EXPECT_EQ(slot.Pose().Position().X, c.Slot) << c.Screen.Height;
    }
}

}  // namespace
}  // namespace EuchreGame
