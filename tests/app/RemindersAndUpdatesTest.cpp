/*
 * Covers the prompts that can follow a hand, for notifications and for updates, and the debug
 * pages that drive the same two features. The first group prepares stored counters and the
 * device's profile before the app starts, since the state at launch decides what the next Continue
 * brings up. The second group opens a debug page directly and reads the results from its texts.
 */
#include "app/BetweenHandsTest.h"
#include "base/Files.h"
#include "core/storage/DataCache.h"
#include "debug/menu/DebugMenuSystem.h"
#include "engagement/updates/InAppUpdateController.h"
#include "engagement/updates/platforms/MockPlatform.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/modules/Module.h"
#include "support/Shot.h"

using namespace Tessora::Modules::InAppUpdates;
using TessoraCore::DebugSystem::DebugMenuSystem;

namespace {

class RemindersAndUpdates : public BetweenHandsTest {
protected:
    // Waits twice because the button is visible before it can be tapped.
    void ContinueAfterAHand() {
        WinHand();
        WaitFor("NextHand");
        ASSERT_TRUE(RunUntil([] { return CanTap("NextHand"); }));
        TapAndBounce("NextHand");
    }

    void OpenPage(const std::string& title, App::Catalogues catalogues = App::ShippedCatalogues()) {
        Restart();
        Launch(std::move(catalogues));
        ASSERT_TRUE(RunUntil([] { return EuchreGame::GameData::Instance() && Scenes::Find<DebugMenuSystem>(); }));
        auto& menu = The<DebugMenuSystem>();
        const auto titles = menu.PageTitles();
        menu.OpenMenu();
        // The menu takes the number of a tab, so the title is turned into its position in the
        // list: the third title gives 2.
        menu.OnTabSelected(static_cast<int>(std::ranges::find(titles, title) - titles.begin()));
        RunFrames(2);
    }
};

class PromptsOfTheDevice : public RemindersAndUpdates, public testing::WithParamInterface<const char*> {};

TEST_P(PromptsOfTheDevice, TheSeventhContinueAsksAndQuittingThenLeavesAPlanOnTheDevice) {
    // Six are stored, so the one Continue of this test is the seventh. This has to be done before
    // the game begins.
    DataCache::SaveInt("notifications_endround_events", 6);
    Begin(GetParam());
    ContinueAfterAHand();
    Shot(std::string("notification-permission-") + GetParam());
    Tap("Allow notifications");

    // The app is shut down first, so what is read next is the plan that stays on the device
    // without it.
    Restart();

    const Json saved = ParseJson(ReadFile(Device().Folder.DeviceFiles() / "notifications.json"));
    ASSERT_EQ(saved["Pending"].size(), 39u);
    EXPECT_EQ(saved["Pending"][0]["Title"], "Euchre");
    EXPECT_EQ(saved["Pending"][1]["Text"], "The cards are shuffled. Will you order it up?");
}

TEST_P(PromptsOfTheDevice, ContinueInstallsADownloadedUpdateAheadOfThePermissionRequest) {
    UseDevice(GetParam());
    // The request for permission would be due at this very Continue, which is what makes its
    // absence at the end a proof that the update goes first.
    DataCache::SaveInt("notifications_endround_events", 6);
    PreferenceStore::SetString(InAppUpdateController::LastUpdateDetectedDateKey, "2020-01-01T00:00:00Z");
    Profile.Services["StoreUpdates"] = {{"Availability", "Available"}, {"VersionCode", 120}};
    Relaunch();
    WaitFor("Skip update");
    Shot(std::string("update-offer-") + GetParam());
    Tap("Update");
    WaitFor("Settings");
    ContinueAfterAHand();
    Shot(std::string("update-ready-") + GetParam());

    Tap("Carry on");

    EXPECT_FALSE(IsVisible("Allow notifications"));
}

INSTANTIATE_TEST_SUITE_P(, PromptsOfTheDevice, testing::Values("phone", "tablet"), DeviceTestName);

TEST_F(RemindersAndUpdates, TheRemindersPageSchedulesAndClears) {
    UseDevice("tester");
    Profile.Services["NotificationPermission"] = {{"Choice", "Allowed"}};
    // Makes the app start as if notification 4 had been tapped. The page must count that one
    // opening, and Clear Data must set the count back to 0.
    Profile.Services["Notifications"] = {{"OpenedBy", {{"Id", 4}, {"Title", "Euchre"}}}};
    OpenPage("Local Notifications");
    EXPECT_TRUE(IsVisible("Euchre\nRequestId: 4\nCount: 1"));

    Tap("Schedule notifications");
    Shot("debug-notifications");
    EXPECT_FALSE(IsVisible("No notifications scheduled"));

    Tap("Clear Data");
    EXPECT_TRUE(IsVisible("Euchre\nRequestId: 4\nCount: 0"));
    EXPECT_TRUE(IsVisible("No notifications scheduled"));
}

// Changes nothing but the platform: the controller's own logic runs against a simulated store.
struct OnSimulatedStore : InAppUpdateController {
    OnSimulatedStore(IRemoteConfig& remote, IUserDistractions& queue, IMediator& bus)
        : InAppUpdateController(remote, queue, bus, [](Component&, IMediator&) -> std::unique_ptr<IPlatform> {
              return std::make_unique<Implementations::MockPlatform>();
          }) {}
};

TEST_F(RemindersAndUpdates, TheUpdatesPageWalksThroughASimulatedUpdate) {
    using namespace TessoraCore::Initialization;
    // Replaces the declaration in its place in the list and registers the substitute under the
    // original controller's type. The search must find that type, as its result is used unchecked.
    auto catalogues = App::ShippedCatalogues();
    *std::ranges::find(catalogues.Modules, TypeId::Of<InAppUpdateController>(), &ModuleDeclaration::Type) =
        Module<OnSimulatedStore, InAppUpdateController>();
    UseDevice("tester");
    OpenPage("InAppUpdate", std::move(catalogues));
    RunFor(0.6);
    EXPECT_TRUE(IsVisible("Never"));

    // The simulated update is one version ahead of the last one checked, so 7 stored here leads to
    // version 8 on the page.
    PreferenceStore::SetInt(InAppUpdateController::LastCheckedVersionKey, 7);
    Tap("Create fake update");
    WaitFor("Download Update");
    Tap("Download Update");
    // The button must go at once, so that the download cannot be started twice; the one for
    // completing comes later, when the download is done.
    EXPECT_FALSE(IsVisible("Download Update"));
    EXPECT_TRUE(IsVisible("Availability: available\nVersion to download: 8"));
    WaitFor("Complete Update");
    Shot("debug-updates");
    Tap("Complete Update");

    EXPECT_TRUE(IsVisible("Installed"));
    EXPECT_TRUE(IsVisible("100.0%"));
}

}  // namespace
