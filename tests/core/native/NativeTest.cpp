/*
 * Checks the facades over the device: screen measures, mail, Android preferences, other apps and
 * the system log. Most tests change Profile and then call Restart, so that the app starts on the
 * changed device. Calls that leave the app are read back from the journal instead of being carried
 * out.
 */
#include "core/native/DeviceApps.h"
#include "core/native/Native.h"
#include "core/native/NativeLogger.h"
#include "core/native/utils/NativeAndroid.h"
#include "support/DesktopTest.h"
#include "support/Shot.h"

using namespace TessoraCore::Utilities;
using Android::NativeAndroid;
using Tessora::Modules::NativeLogger::NativeLogger;
using TessoraCore::DeviceApps::DeviceApps;

using NativeFacades = DesktopTest;

TEST_F(NativeFacades, ATabletIsWiderThan600Dp) {
    // At 320 dpi a dp is 320 / 160 = 2 pixels, so 1200 pixels are exactly 600 dp and still a
    // phone, while 1202 are 601 dp and a tablet. The footer of 50 or 90 dp doubles in pixels for
    // the same reason.
    for (const auto& [width, footer] : {std::pair(1200, 50), std::pair(1202, 90)}) {
        Profile.Screen = {.Width = width, .Height = 1920, .Dpi = 320};
        Restart();
        EXPECT_EQ(Native::IsTablet(), footer == 90);
        EXPECT_EQ(Native::AdDefaultHeightInPx(), footer * 2);
    }
    for (const std::string name : {"phone", "phone-notch", "tester", "tablet", "tablet-small"}) {
        UseDevice(name);
        Restart();
        EXPECT_EQ(Native::IsPhone(), !name.starts_with("tablet")) << name;
    }
}

TEST_F(NativeFacades, ASupplierOverridesTheFooterHeight) {
    struct Adaptive : INativeUtilsSupplier {
        float AdDefaultHeightInDp() const override { return 62; }
    };
    Native::InjectSupplier(std::make_shared<Adaptive>());
    EXPECT_EQ(Native::AdDefaultHeightInDp(), 62);
    // A null supplier brings back the built-in height, here the 50 dp of a phone.
    Native::InjectSupplier(nullptr);
    EXPECT_EQ(Native::AdDefaultHeightInDp(), 50);
}

TEST_F(NativeFacades, EachFactorAndTheSizeClassAreFixedAtFirstUse) {
    Screen::SetShape({.Width = 800, .Height = 1600, .Dpi = 320});
    EXPECT_EQ(Native::ConvertDpToPixels(10), 20);
    EXPECT_TRUE(Native::IsPhone());

    // At 160 dpi the factor would be 1, but dp to pixels was used before the change and keeps its
    // 2. Pixels to dp is first used after it, so that factor is 1 and the width reads 1000 dp. The
    // size class was fixed too, so the screen still counts as a phone.
    Screen::SetShape({.Width = 1000, .Height = 1600, .Dpi = 160});
    EXPECT_EQ(Native::ConvertDpToPixels(10), 20);
    EXPECT_EQ(Native::ConvertPixelsToDp(10), 10);
    EXPECT_EQ(Native::ScreenWidthInDp(), 1000);
    EXPECT_TRUE(Native::IsPhone());
}

TEST_F(NativeFacades, TheMailComposerEscapesSpacesAsPercent20) {
    EXPECT_TRUE(Native::OpenNativeEmailComposer("a@example.com", "Two words", "1+1&\n"));
    // A plus sign in a mailto link stands for itself, so a space must become %20 and a real plus
    // %2B.
    EXPECT_EQ(Journalled("browser", "open").at(0)["url"],
              "mailto:a%40example.com?subject=Two%20words&body=1%2B1%26%0A");
}

TEST_F(NativeFacades, AndroidsOwnPreferencesComeFromTheProfile) {
    Profile.Services["NativeUtility"]["Preferences"]["old"] = {{"score", 7}, {"name", "Ada"}};
    Restart();
    EXPECT_EQ(NativeAndroid::GetPreferenceInt("old", "score"), 7);
    EXPECT_EQ(NativeAndroid::GetPreferenceString("old", "name"), "Ada");
    // The stored value is a text, and asking for it as a bool gives false instead of failing.
    EXPECT_FALSE(NativeAndroid::GetPreferenceBool("old", "name"));
    NativeAndroid::RemovePreferenceData("old", "score");
    EXPECT_FALSE(NativeAndroid::HasPreferenceSavedDataForKey("old", "score"));
}

TEST_F(NativeFacades, OnlyAnInstalledAppRunsAndAnEmptyIdGoesNowhere) {
    Profile.InstalledApps = {"com.example.hearts"};
    Restart();
    EXPECT_FALSE(DeviceApps::Run(""));
    EXPECT_FALSE(DeviceApps::Run("com.example.spades"));
    DeviceApps::OpenInNativeStore("");
    EXPECT_THAT(JournalOf(), testing::IsEmpty());

    DeviceApps::OpenInNativeStore("com.example.spades");
    EXPECT_TRUE(DeviceApps::Run("com.example.hearts"));
    RunFrames();
    Shot("store-page");
    EXPECT_EQ(Journalled("store", "open_page").at(0)["package"], "com.example.spades");
    EXPECT_EQ(Journalled("apps", "launch").at(0)["package"], "com.example.hearts");
}

TEST_F(NativeFacades, TheLoggerWritesToTheSystemLogOnAndroidOnly) {
    for (const auto platform : {RuntimePlatform::Android, RuntimePlatform::IPhone, RuntimePlatform::Other}) {
        Profile.Platform = platform;
        Restart();
        NativeLogger().Warning("Low on trumps");
    }
    // Android came first, so its one entry has outlasted two restarts, and the other platforms
    // added none.
    ASSERT_EQ(JournalOf("system_log").size(), 1u);
    EXPECT_EQ(Journalled("system_log", "w").at(0)["message"], "Low on trumps");
}
