/*
 * Visits the store of other games, the strip under a result and the share sheet, and checks that
 * the user gets back to the game afterwards. The MoreGames tests run once for each device name,
 * which also goes into the names of their pictures to keep them apart. The last test reaches the
 * store and sharing through the developer menu.
 */
#include "app/menus/MenusTest.h"
#include "engine/ui/Canvas.h"
#include "framework/contracts/debugmenu/IDebugMenuController.h"
#include "support/Shot.h"

using testing::Contains;
using testing::EndsWith;
using testing::StartsWith;

namespace {

class MoreGames : public MenusTest, public testing::WithParamInterface<const char*> {
protected:
    void Snap(const std::string& name) { Shot(name + "-" + GetParam()); }
    static Rect RectOf(std::string_view name) { return Canvas::ScreenRect(*Scenes::FindObject(name)); }
};

TEST_P(MoreGames, TheStoreOpensFromTheTopBarAndTheSettingsAndGoesBackToEach) {
    SitAtTable(GetParam());
    Tap("MoreGames");
    RunFor(1.6);
    Snap("store");
    EXPECT_TRUE(CanTap("Peg Orbit"));
    // The open store holds the game's clock at zero and keeps the footer away.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(IsFooterAllowed());
    PressKey(Key::Back);
    RunFor(0.5);
    ExpectBackAtTheTable();

    Follow({"Settings", "More Games", "CloseStore"});
    Snap("settings");
    Follow({"Share With Friends"});
    Snap("share");
    EXPECT_THAT(Journalled("share", "open_sheet").at(0).at("text").get<std::string>(),
                EndsWith("\n\nhttps://example.com/euchre"));
}

TEST_P(MoreGames, TheStripUnderTheResultTakesTapsAndIsClearOfButtonsAndAds) {
    SitAtTable(GetParam());
    Controller().FinishGame(true);
    WaitFor("NextGame");
    RunFor(1.6);
    Snap("strip");
    // Y grows upwards here: the top edge of the strip must lie below the bottom edge of the
    // button. A strip ending at 180 passes under a button starting at 200.
    EXPECT_LT(RectOf("StripSurface").Max().Y, RectOf("NextGame").Y);
    EXPECT_FALSE(IsFooterAllowed());

    Follow({"Moon Hearts"});
    EXPECT_EQ(Journalled("store", "open_page").at(0).at("package"), "com.example.moonhearts");
    PressKey(Key::Back);
    Follow({"NextGame"});
    RunFor(0.3);
    EXPECT_FALSE(IsVisible("Moon Hearts"));
}

INSTANTIATE_TEST_SUITE_P(Devices, MoreGames, testing::Values("tester", "tablet"), DeviceTestName);

using PromotionPages = MenusTest;

TEST_F(PromotionPages, TheDeveloperMenuShowsTheAppsOpensTheStoreAndShares) {
    SitAtTable("tester");
    TessoraCore::Services::TestDevice()->Open();
    RunFrames();
    Follow({"DebugTabs", "Cross Promo", "Dump RCSortingProvider structure"});
    Shot("promotion-page");
    // Only the start of the dump is compared, so entries after the first may change.
    EXPECT_THAT(Logged(LogLevel::Info), Contains(StartsWith(R"({"com.example.tidyspades":true,)")));

    Follow({"Open Mini Store", "CloseStore", "DebugTabs", "Sharing", "Share chooser"});
    EXPECT_EQ(Journalled("share", "open_sheet").at(0).at("title"), "Test title");
}

}  // namespace
