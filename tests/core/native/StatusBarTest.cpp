/*
 * Creates the status bar module on phones of different API levels and cutouts, then reads the
 * window state that results. Below API 30 the module works through window flags, from 30 on
 * through shown insets. Start restarts first, then configures, then creates, since the module
 * receives its configurations on creation.
 */
#include "core/native/statusbar/StatusBar.h"
#include "core/native/statusbar/StatusBarAndroid.h"
#include "desktop/android/Activity.h"
#include "platform/Platform.h"
#include "support/ServiceTest.h"

using namespace Tessora::TessoraPlugins::StatusBarManager;

namespace {

class StatusBarModule : public PhoneServiceTest {
protected:
    void Start(int apiLevel, float cutoutBottom, bool showStatusBar = true) {
        Profile.ApiLevel = apiLevel;
        // The cutout reaches from cutoutBottom up to the upper edge at 2000, so 1900 makes it 100
        // pixels tall and 1600 makes it 400.
        Profile.Screen = {.Width = 1000, .Height = 2000, .Cutouts = {{400, cutoutBottom, 200, 2000 - cutoutBottom}}};
        Restart();
        Configure<StatusBarConfiguration>().ShowStatusBar = showStatusBar;
        Create<StatusBar>(Configurations());
        RunFrames();
    }

    static const Desktop::Activity::WindowState& Window() { return Platform::Get<Desktop::Activity>().Window(); }
};

}  // namespace

TEST_F(StatusBarModule, BelowApi30ItSetsFlags) {
    Start(29, 1900);
    EXPECT_EQ(Window().SystemUiVisibility, 4102);
    EXPECT_EQ(Window().Flags, 67111168);

    StatusBarAndroid::Applier().SetStatusBarVisibility(false).SetStatusBarTextColorBlack(true).Apply();
    RunFrames();
    EXPECT_EQ(Window().SystemUiVisibility, 12294);
    EXPECT_EQ(StatusBarAndroid::LastWindowSetFlags(), 1280);
}

TEST_F(StatusBarModule, FromApi30ItUsesTheInsetsController) {
    Start(30, 1900);
    EXPECT_EQ(Window().ShownInsets, 1);
    EXPECT_EQ(Window().StatusBarColor, 0);
    EXPECT_FALSE(Window().DecorFitsSystemWindows);
    // Flags left at 0 show that the older way was not taken as well.
    EXPECT_EQ(Window().Flags, 0);

    StatusBarAndroid::Applier().SetStatusBarVisibility(false).Apply();
    RunFrames();
    EXPECT_EQ(Window().ShownInsets, 0);
}

TEST_F(StatusBarModule, WithoutBothTheSettingAndATopCutoutNothingIsCalled) {
    // A cutout 400 pixels tall does not count as a top cutout. Flags at 0 is proof enough, as the
    // same API level sets them in the first test.
    Start(29, 1600);
    EXPECT_EQ(Window().Flags, 0);
    Start(29, 1900, false);
    EXPECT_EQ(Window().Flags, 0);
}
