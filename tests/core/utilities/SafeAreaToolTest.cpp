/*
 * Builds a one-device database with an overlay picture in a temporary folder, points the app at it
 * and lets the tool show that device. The database must be on disk before the restart and loaded
 * before a device is chosen. Choosing no device brings back the whole screen.
 */
#include <filesystem>

#include "base/Files.h"
#include "core/utilities/screen/SafeAreaTool.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace {

using TessoraCore::SafeArea::SafeAreaTool;
using SafeAreaToolTest = EngineTest;

TEST_F(SafeAreaToolTest, ShowsADeviceOfItsDatabaseAndGoesBackToTheScreen) {
    const auto folder = Folder.Path() / "Tessora/Utilities/SafeArea";
    std::filesystem::create_directories(folder / "Overlays/Android");
    WriteFile(folder / "Overlays/Android/slab.png", Texture(20, 40).EncodePng());
    // The second safe area is the one for landscape: its 30 + 360 fits the turned width of 400.
    WriteFile(folder / "AndroidDatabase.json", R"({"devices": [{
        "deviceName": "Slab", "overlayPath": "slab.png", "width": 200, "height": 400,
        "safeArea": [{"x": 0, "y": 10, "w": 200, "h": 360}, {"x": 30, "y": 0, "w": 360, "h": 200}]}]})");
    Options.App.AssetsPath = Folder.Path();
    Restart();
    SceneObject& root = SceneObject::Create("Tool");
    root.Add<Canvas>();
    auto& tool = root.Add<SafeAreaTool>();
    tool.overlay = root.AddChild("Frame").Add<Image>();

    tool.LoadDatabase();
    EXPECT_THAT(tool.deviceNames, testing::ElementsAre("None", "Slab"));

    // Entry 0 is None, so the first device of the database is 1.
    tool.deviceChoice = 1;
    tool.isLandscape = true;
    EXPECT_EQ(tool.DeviceWithSafeArea(), (Rect{30, 0, 360, 200}));
    // The overlay keeps the picture's upright size and is rotated by 90 degrees; its sides aren't
    // swapped.
    EXPECT_EQ(tool.overlay->Box().Size(), (Vec2{20, 40}));
    EXPECT_NEAR(tool.overlay->Pose().LocalRotation().Euler().Z, 90, 0.01);

    EXPECT_EQ(tool.DefaultNoneDevice(), Rect::Between({}, Screen::Size()));
    EXPECT_FALSE(tool.overlay->Object().IsActive());
}

}  // namespace
