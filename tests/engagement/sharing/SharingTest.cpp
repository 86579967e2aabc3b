/*
 * Checks how a share finds its app: installed apps are tried in an order that depends on the
 * country, a cancelled sheet leads to the next one, and the open sheet without a target comes
 * last. Start() sets up the device and returns a ShareManager; Answer() presses a button on a
 * sheet, and Sheets() reads one detail of the opened sheets from the journal in order. Three tests
 * deal with a newer share that begins before an older sheet has closed. The final test calls the
 * per-app interfaces directly.
 */
#include "engagement/sharing/ShareManager.h"
#include "engine/tasks/OutsideWait.h"
#include "engine/window/Clipboard.h"
#include "support/ServiceTest.h"

using Tessora::Modules::NativeSharing::NativeSharing;
using Tessora::Modules::NativeSharing::Interfaces::NotImplemented;
using namespace TessoraCore::Share;
using testing::ElementsAre;

namespace {

class SharingTest : public PhoneServiceTest {
protected:
    IShareManager& Start(const std::string& country, const std::vector<std::string>& installedApps) {
        // Country and apps go into the profile before Restart(), as does a change of platform made
        // by a test before it calls Start().
        Profile.Country = country;
        Profile.InstalledApps = installedApps;
        Restart();
        auto& configuration = Configure<ShareConfiguration>();
        configuration.ShareUrl = "https://example.com/app";
        configuration.ShareImage = "table/star-won";
        return Create<Tessora::Modules::Sharing::ShareManager>(Create<NativeSharing>(), Configurations());
    }

    void Answer(std::string_view button) {
        // Gives a sheet time to come up, including the next one that a cancellation opens.
        RunFor(0.5);
        Tap(button);
    }

    /// One detail of each sheet that has been opened.
    std::vector<std::string> Sheets(const char* detail) const {
        std::vector<std::string> values;
        for (const Json& sheet : Journalled("share", "open_sheet")) values.push_back(sheet.at(detail));
        return values;
    }
};

TEST_F(SharingTest, ACancelledShareGoesOnToTheNextAppAndThenToTheOpenSheet) {
    int shares = 0;
    // The apps are listed with Messenger first, but in Germany WhatsApp is tried before it.
    Start("DE", {"com.facebook.orca", "com.whatsapp"}).Share([&shares] { ++shares; }, "Hello", "Title", "Subject");
    Answer("Cancel");
    Answer("Cancel");
    Answer("Copy");

    EXPECT_THAT(Sheets("target"), ElementsAre("com.whatsapp", "com.facebook.orca", ""));
    // Messenger gets no image file, and the title and subject go to the open sheet alone.
    EXPECT_THAT(Sheets("file"), ElementsAre("Image.png", "", "Image.png"));
    EXPECT_THAT(Sheets("title"), ElementsAre("", "", "Title"));
    EXPECT_THAT(Sheets("subject"), ElementsAre("", "", "Subject"));
    EXPECT_EQ(Clipboard::Text(), "Hello\n\nhttps://example.com/app");
    EXPECT_TRUE(std::filesystem::exists(Device().Folder.Outbox() / "Image.png"));
    // Three sheets were shown, but the callback belongs to the share as a whole and runs once.
    EXPECT_EQ(shares, 1);
}

TEST_F(SharingTest, AShareWhileASheetIsUpStartsOverAndOnlyTheNewerGoesOnToTheNextApp) {
    int shares = 0;
    IShareManager& sharing = Start("DE", {"com.whatsapp"});
    const auto share = [&] { sharing.Share([&shares] { ++shares; }); };
    share();
    RunFor(0.3);
    share();  // while the first sheet is up
    EXPECT_THAT(Sheets("target"), ElementsAre("com.whatsapp", "com.whatsapp"));
    // Both sheets are still unanswered, so the callback does not wait for a sheet to close.
    EXPECT_EQ(shares, 2);

    Answer("Cancel");
    Answer("Cancel");
    RunFor(1);
    // Two cancellations give one open sheet, because the older share has lost its right to go on.
    EXPECT_THAT(Sheets("target"), ElementsAre("com.whatsapp", "com.whatsapp", ""));
}

TEST_F(SharingTest, ACloseToldAfterTheLimitBelongsToItsOwnShareAndOpensNoNextAppOverANewerOne) {
    IShareManager& sharing = Start("DE", {"com.whatsapp"});
    sharing.Share();
    // One second past the limit, the manager no longer awaits the first sheet, though the sheet
    // itself is still open.
    RunFor(Tessora::Modules::Sharing::ShareManager::SheetLimit.TotalSeconds() + 1);
    sharing.Share();
    Answer("Cancel");  // the first sheet's close, told only now
    EXPECT_THAT(Sheets("target"), ElementsAre("com.whatsapp", "com.whatsapp"));
    Answer("Cancel");  // the newer one's, in time
    EXPECT_THAT(Sheets("target"), ElementsAre("com.whatsapp", "com.whatsapp", ""));
}

TEST_F(SharingTest, ALateCloseOpensNoNextAppOnceANewerShareHasBegunThoughItsSheetIsNoLongerAwaited) {
    IShareManager& sharing = Start("DE", {"com.whatsapp"});
    sharing.Share();
    RunFor(Tessora::Modules::Sharing::ShareManager::SheetLimit.TotalSeconds() + 1);
    sharing.Share();
    // Now neither sheet is awaited. A late close is not void for being late: the first is ignored
    // because a newer share has begun, while the second still leads on.
    RunFor(Tessora::Modules::Sharing::ShareManager::SheetLimit.TotalSeconds() + 1);
    Answer("Cancel");  // the first sheet's close, after the newer one's limit too
    EXPECT_THAT(Sheets("target"), ElementsAre("com.whatsapp", "com.whatsapp"));
    Answer("Cancel");  // the newer one's, which still goes on to the next app
    EXPECT_THAT(Sheets("target"), ElementsAre("com.whatsapp", "com.whatsapp", ""));
}

TEST_F(SharingTest, TheUnitedStatesPreferMessengerAndASuccessEndsTheSearch) {
    // With no known app installed there is no priority, and with WhatsApp alone it is used even in
    // the United States.
    EXPECT_EQ(Start("US", {}).AppPriority(), std::nullopt);
    EXPECT_EQ(Start("US", {"com.whatsapp"}).AppPriority(), SharingApp::whatsapp);

    IShareManager& sharing = Start("US", {"com.whatsapp", "com.facebook.orca"});
    EXPECT_THAT(sharing.AppPriorityList(), ElementsAre("facebook", "whatsapp"));
    sharing.Share();
    Answer("Copy");
    // "Copy" counts as a success, so neither WhatsApp nor the open sheet follows.
    EXPECT_THAT(Sheets("target"), ElementsAre("com.facebook.orca"));
    EXPECT_THAT(Sheets("text"), ElementsAre("Please check this app: \n\nhttps://example.com/app"));
}

TEST_F(SharingTest, IosPostsStraightIntoTheAppAndHearsOfACancellation) {
    Profile.Platform = RuntimePlatform::IPhone;
    Start("DE", {"whatsapp"}).Share({}, "Hello", "Title");
    Answer("Cancel");
    // On iOS the target is the app's name and not a package, and the image goes with the open
    // sheet instead.
    EXPECT_THAT(Sheets("target"), ElementsAre("WhatsApp", ""));
    EXPECT_THAT(Sheets("file"), ElementsAre("", "Image.png"));

    const NativeSharing apps;
    // There is no Facebook interface on iOS, so callers have to expect a null pointer here.
    EXPECT_EQ(apps.Facebook(), nullptr);
    EXPECT_THROW(apps.Instagram()->ShareVideo("a.mp4"), NotImplemented);
}

TEST_F(SharingTest, EachAndroidAppReachesItsJavaClassAndFacebookAnswers) {
    const NativeSharing apps;
    // Shared and atomic, so the callback may set it late and from another thread.
    const auto isCancelled = std::make_shared<std::atomic<bool>>();
    apps.Facebook()->ShareLink("link", {}, [isCancelled] { *isCancelled = true; }, {});
    apps.Messenger()->ShareImage("a.png", "");
    apps.Twitter()->ShareImage("a.png", "look");
    apps.Instagram()->ShareImage("a.png", "dropped");
    apps.WhatsApp()->ShareMessage("hello", {}, {}, {});
    EXPECT_THROW(apps.WhatsApp()->ShareImage("a.png"), NotImplemented);

    EXPECT_THAT(Sheets("target"), ElementsAre("Facebook", "Messenger", "Twitter", "Instagram", "WhatsApp"));
    // Twitter joins the text and the image path with a blank line between them, while Instagram
    // drops its text.
    EXPECT_THAT(Sheets("text"), ElementsAre("link", "a.png", "look\n\na.png", "a.png", "hello"));
    // The flag was handed to Facebook alone, the first sheet opened, so its being set shows that
    // the answer found its way back.
    Answer("Cancel");
    EXPECT_TRUE(RunUntil([isCancelled] { return isCancelled->load(); }, 1));
}

}  // namespace
