/*
 * Plays an account deletion through the whole app, from the tap on Delete to the launches that
 * follow. The app first mails a request and waits for it up to MailLimit(); if the mail goes, the
 * app's data is wiped, and if not, game and files stay. Two files in the device folder carry an
 * unfinished deletion into the next launch: one promises the wipe, the other keeps a request that
 * is still to be sent. The tests vary the mail service, the server's timing and the state of the
 * disk, and use Quit and Relaunch to see what is left.
 */
#include "app/PlayTest.h"
#include "base/Files.h"
#include "base/text/Encoding.h"
#include "desktop/device/DataFolder.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tasks/Worker.h"
#include "framework/bus/IMediator.h"
#include "framework/bus/messages/SharedMessages.h"
#include "framework/contracts/consent/IConsent.h"
#include "framework/contracts/deleteaccount/IDeleteAccount.h"
#include "framework/modules/Services.h"
#include "platform/IMailer.h"
#include "platform/java/JavaValue.h"
#include "privacy/consent/providers/UmpConsentProvider.h"
#include "privacy/deletion/EncryptionUtility.h"
#include "privacy/deletion/ui/DeleteAccountPopup.h"
#include "support/MailPeer.h"
#include "support/Shot.h"

namespace {

namespace fs = std::filesystem;
using Tessora::Modules::Consent::Providers::UmpConsentProvider;
using TessoraCore::Services;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class AccountDeletionTest : public PlayTest {
protected:
    // Deals a hand first, so that there is a game in progress to lose, then reaches the popup
    // through the settings pages as a player would. The save at the end puts the preferences on
    // disk, where the tests look for what was erased or kept.
    void OpenPopup(const std::string& device = "phone") {
        SitDown(device);
        DealHearts(EuchreGame::Seat::Right);
        WaitFor("PassBid");
        for (const auto* step : {"Settings", "Legal", "Delete Account"}) {
            Tap(step);
            RunFor(1);
        }
        PreferenceStore::Save();
    }

    // Adds an encrypted login to the peer's settings. The key and the vector go in beside it as
    // Base64, so the app can decrypt the three values with what it finds in the same settings.
    static Json WithLogin(Json settings) {
        const std::string key(32, 'k');
        const std::string vector(16, 'v');
        const Tessora::Modules::DeleteAccount::Encryption::EncryptionUtility cipher(key, vector);
        settings.update({{"mail.cipher_key", ToBase64(key)},
                         {"mail.cipher_iv", ToBase64(vector)},
                         {"mail.user", cipher.Encrypt(MailPeer::UserName)},
                         {"mail.password", cipher.Encrypt(MailPeer::Password)},
                         {"mail.receiver", cipher.Encrypt("desk@example.com")}});
        return settings;
    }

    // value() throws if no such message has been sent, so a missing breadcrumb fails the test.
    static std::string LastBreadcrumb() {
        return Services::Mediator()->TryGetLastMessage<TessoraCore::Mediator::LogCrashlytics>().value().Message;
    }

    /// Confirms the deletion over a game in progress, with a mail service that never answers, and quits while the
    /// servers are cleared, as the player may. The next launch has the profile's mail service again.
    void QuitWhileTheRequestGoes() {
        OpenPopup();
        Profile.Services["Mail"]["Outbox"]["Kind"] = "Silence";
        // The silent service takes effect with the new run. That run does not stand on the legal
        // page, so the popup is opened through its service.
        Relaunch();
        RunFor(3);
        Services::DeleteAccount()->ShowPopup();
        RunFrames();
        Tap("Delete");
        RunFor(1);
        ASSERT_TRUE(IsVisible("Clearing Servers"));
        Quit();
        Profile.Services.erase("Mail");
    }

    // Taken from the app's own constant, so the tests that look a second before and after the
    // limit move with it.
    static double MailLimit() { return Platform::IMailer::SendLimit.TotalSeconds(); }

    // The promise of a wipe, with the ids to name in the request. It is taken back when the
    // request fails, and is gone once a later launch has done the wipe.
    fs::path WipeFile() const { return Folder.Path() / "device" / Desktop::DataFolder::WipeFile; }
    // The request that a launch still has to send after its wipe. It stays through failed attempts
    // and goes once the mail has gone.
    fs::path RequestFile() const { return Folder.Path() / "device" / Desktop::DataFolder::RequestFile; }
};

class AccountDeletionOnDevice : public AccountDeletionTest, public testing::WithParamInterface<const char*> {};

TEST_P(AccountDeletionOnDevice, LeavesNothingOfTheAppAndTheNextLaunchAsksForConsent) {
    OpenPopup(GetParam());
    const fs::path root = Device().Folder.Root();
    // One file beside the app's folder, which must survive, and below it one inside, which must go
    // although it is just a damaged copy.
    WriteFile(root / "notes.txt", "not the app's");
    WriteFile(root / "app/preferences.db.damaged-1", "an old copy");
    for (const std::string_view file : {"attribution.json", "remote-config-cache.json"}) {
        // Makes sure that both files exist before the deletion, or their absence afterwards would
        // prove nothing.
        ASSERT_TRUE(fs::exists(root / "device" / file)) << file;
    }
    Shot(std::string("delete-confirm-") + GetParam());

    Tap("Delete");
    WaitFor("Account deleted");
    Shot(std::string("delete-done-") + GetParam());
    ASSERT_EQ(Journalled("mail", "send").size(), 1U);
    EXPECT_THAT(ReadFile(root / "device/outbox/mail-1.eml"),
                HasSubstr("Subject: [com.example.euchre] account deletion request\r\n"));

    Do("wait 40\npause\nresume");  // long enough for the modules' timers
    Tap("Quit");
    EXPECT_TRUE(Application::IsQuitRequested());
    Quit();
    EXPECT_TRUE(fs::is_empty(root / "app"));
    EXPECT_TRUE(fs::exists(root / "notes.txt") && fs::exists(root / "settings.json"));
    for (const std::string_view file : Desktop::DataFolder::AppStateFiles) {
        EXPECT_FALSE(fs::exists(root / "device" / file)) << file << ", though the app may never start again";
    }

    AsksForConsent = true;
    Relaunch();
    WaitFor("AcceptConsent");
    // Looked at again while consent is still being asked for: the new launch must not have brought
    // them back by then.
    for (const std::string_view file : {"attribution.json", "remote-config-cache.json"}) {
        EXPECT_FALSE(fs::exists(root / "device" / file)) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(, AccountDeletionOnDevice, testing::Values("tester", "tablet"), DeviceTestName);

TEST_F(AccountDeletionTest, MailsTheRequestThroughTheServerThatIsSet) {
    const MailPeer peer;
    WriteSettings(WithLogin(peer.Settings()));
    OpenPopup();
    Tap("Read more");
    EXPECT_THAT(Journalled("browser", "open").back().dump(), HasSubstr("delete-account.html"));
    PressKey(Key::Back);  // closes the popup, and not the page below it
    // Works because Back closed the popup alone and left the legal page open below it.
    Tap("Delete Account");
    Tap("Delete");
    WaitFor("Account deleted");

    ASSERT_EQ(peer.Mails().size(), 1U);
    const Json mail = peer.Mails().front();
    // The envelope shows the plain user name and receiver, so the app has decrypted both with the
    // key and vector from the settings.
    EXPECT_EQ(mail["envelope"], Json({MailPeer::UserName, "desk@example.com"}));
    EXPECT_EQ(mail["from"], "TK Delete Account Bot <bot@example.com>");
    EXPECT_EQ(mail["body"], "Hello,\nPlease delete this account from [com.example.euchre]\n-------------\n" +
                                Device().Folder.DeviceId());
}

TEST_F(AccountDeletionTest, AMailThatFailsLeavesTheFilesAndTheGameAndSaysSo) {
    // The peer is set up under another name than the one the app expects, so the connection fails
    // with an SSL reason before a mail can be handed over.
    const MailPeer misnamed(MailPeer::Manner::Accepts, "192.0.2.1");
    WriteSettings(WithLogin(misnamed.Settings()));
    OpenPopup();
    const auto keys = PreferenceStore::Keys();
    Tap("Delete");
    WaitFor("Deletion failed");
    Shot("delete-failed");
    EXPECT_THAT(LastBreadcrumb(), testing::StartsWith("Account deletion request failed. Reason: SSL"));
    // The reason goes into a crash-report breadcrumb, which must not give away the mail server's
    // host.
    EXPECT_THAT(LastBreadcrumb(), Not(HasSubstr(MailPeer::Host)));

    Tap("Try again later");
    EXPECT_TRUE(CanTap("Delete Account"));
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    // A superset is enough, since the game that runs on may store further keys. None of the
    // earlier ones may be missing.
    EXPECT_THAT(PreferenceStore::Keys(), testing::IsSupersetOf(keys));
    EXPECT_TRUE(exists(Device().Folder.Preferences()) && exists(Device().Folder.AppFiles()));
}

TEST_F(AccountDeletionTest, AServerThatTakesTheMailLateHasItTakenAsSent) {
    MailPeer slow(MailPeer::Manner::HoldsMail);
    WriteSettings(WithLogin(slow.Settings()));
    OpenPopup();
    // The app's clock runs on while the server holds the mail: past the transfer's own time-out, which may have begun
    // later, to just short of the app's wait.
    Worker::HoldClockForRequests(false);
    Tap("Delete");
    RunFor(MailLimit() - 1);
    EXPECT_TRUE(IsVisible("Clearing Servers"));

    slow.Release();
    // With the clock held again, the last second of the app's wait cannot run out while the
    // released transfer finishes in real time.
    Worker::HoldClockForRequests(true);
    WaitFor("Account deleted");
    EXPECT_EQ(slow.Mails().size(), 1U);
}

TEST_F(AccountDeletionTest, AMailThatTheServerWouldTakeOnlyAfterTheWaitIsEndedBeforeTheFailureIsShown) {
    MailPeer slow(MailPeer::Manner::HoldsMail);
    WriteSettings(WithLogin(slow.Settings()));
    OpenPopup();
    Worker::HoldClockForRequests(false);
    Tap("Delete");
    RunFor(MailLimit() - 1);
    ASSERT_TRUE(IsVisible("Clearing Servers"));
    // The server keeps silent after the mail's end. The wait ends at its limit, and then the send; only after that is
    // the player told, so a server that takes the mail the moment the player is told finds no mail to take.
    // The clock stays free, as a transfer that the stop did not end would hold it for good; the stop takes real time,
    // in which a loaded machine runs many frames.
    ASSERT_TRUE(RunUntil([] { return IsVisible("Deletion failed"); }, 120));
    slow.Release();
    Worker::HoldClockForRequests(true);
    // The failed request has withdrawn the promise, so the next launch would not wipe a game the
    // player still has.
    EXPECT_FALSE(exists(WipeFile()));
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    Tap("Try again later");
    Tap("Delete Account");
    Tap("Delete");
    WaitFor("Account deleted");
    // The server was released before this second attempt. A first send that was still alive would
    // have been delivered as well and made two.
    EXPECT_EQ(slow.Mails().size(), 1U) << "the first send ended before the player was told";
}

TEST_F(AccountDeletionTest, AMailThatTheServerTakesLateButWithinTheSendersWaitIsSent) {
    MailPeer slow(MailPeer::Manner::HoldsMail);
    WriteSettings(WithLogin(slow.Settings()));
    OpenPopup();
    // The one limit is the sender's, on the app's clock, which holds while the transfer runs. So the server may take
    // its time in real time: a time-out of the transfer's own, on the real clock, would end the send first.
    const std::jthread server([&slow] {
        std::this_thread::sleep_for(std::chrono::seconds(31));
        slow.Release();
    });
    Tap("Delete");
    WaitFor("Account deleted");
    EXPECT_EQ(slow.Mails().size(), 1U);
}

TEST_F(AccountDeletionTest, AMailThatTheServerHasTakenIsSentThoughItNeverAnswersTheGoodbye) {
    const MailPeer peer(MailPeer::Manner::KeepsSilentAtQuit);
    WriteSettings(WithLogin(peer.Settings()));
    OpenPopup();
    Worker::HoldClockForRequests(false);  // the clock would hold for as long as the goodbye is waited on
    Tap("Delete");
    // Bounded by the app's wait plus a second: a send that counted the unanswered goodbye as a
    // failure would not show success by then.
    ASSERT_TRUE(RunUntil([] { return IsVisible("Account deleted"); }, MailLimit() + 1));
    Worker::HoldClockForRequests(true);
    EXPECT_EQ(peer.Mails().size(), 1U);
}

TEST_F(AccountDeletionTest, AMailThatTheDeviceWouldKeepOnlyAfterTheWaitIsEndedThereAtTheTapAndAtTheLaunch) {
    // Two seconds past the app's wait, in milliseconds. The cast applies to the sum before the
    // multiplication, so a limit of, say, 30 seconds gives 32 * 1000 = 32000.
    const int afterTheWait = static_cast<int>(MailLimit() + 2) * 1000;
    Profile.Services["Mail"]["Outbox"]["DelayMilliseconds"] = afterTheWait;
    Relaunch();
    RunFor(3);
    Services::DeleteAccount()->ShowPopup();
    RunFrames();
    Tap("Delete");
    RunFor(MailLimit() + 1);
    EXPECT_TRUE(IsVisible("Deletion failed"));
    // Runs on to four seconds past the limit, beyond the moment at which the device would have
    // kept the mail. That none is journalled shows that the send was ended and did not merely come
    // late.
    RunFor(3);
    EXPECT_TRUE(Journalled("mail", "send").empty());
    EXPECT_FALSE(exists(WipeFile()));

    // A request that an earlier run left unsent, sent again at the launch.
    QuitWhileTheRequestGoes();
    // The helper has just removed the mail settings from the profile, so the delay has to be set
    // again for the launch.
    Profile.Services["Mail"]["Outbox"]["DelayMilliseconds"] = afterTheWait;
    Relaunch();
    RunFor(MailLimit() + 4);
    EXPECT_TRUE(Journalled("mail", "send").empty());
    EXPECT_TRUE(fs::exists(RequestFile()));
    // With the profile's usual mail service back, the kept request goes out at the next launch.
    Profile.Services.erase("Mail");
    Relaunch();
    RunFor(2);
    EXPECT_EQ(Journalled("mail", "send").size(), 1U);
}

TEST_F(AccountDeletionTest, AMailServiceThatNeverAnswersEndsLikeAFailedMail) {
    Profile.Services["Mail"]["Outbox"]["Kind"] = "Silence";
    Relaunch();
    RunFor(3);
    Services::DeleteAccount()->ShowPopup();
    RunFrames();
    PreferenceStore::Save();
    const auto keys = PreferenceStore::Keys();
    Tap("Delete");
    // Back must neither close the popup nor cancel the request while the servers are being
    // cleared.
    PressKey(Key::Back);
    Shot("delete-waiting");
    RunFor(MailLimit() - 1);
    EXPECT_TRUE(IsVisible("Clearing Servers"));

    // From one second before the limit to one second after it, so the change to the failure is
    // pinned to the limit itself.
    RunFor(2);
    EXPECT_FALSE(IsVisible("Clearing Servers"));
    EXPECT_TRUE(IsVisible("Deletion failed"));
    EXPECT_EQ(LastBreadcrumb(), "Account deletion request failed. Reason: The mail service did not answer.");
    Tap("Try again later");
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    EXPECT_THAT(PreferenceStore::Keys(), testing::IsSupersetOf(keys));
    EXPECT_TRUE(exists(Device().Folder.Preferences()) && exists(Device().Folder.AppFiles()));
    EXPECT_FALSE(exists(WipeFile())) << "the request's promise is taken back";
}

TEST_F(AccountDeletionTest, ARequestThatARunLeftUnsentEndsInAFirstLaunchWhichSendsItWithItsOwnIds) {
    QuitWhileTheRequestGoes();
    const fs::path appIdFile = Folder.Path() / "device" / Desktop::DataFolder::AppIdFile;
    // Kept for comparison: the wipe at the next launch must leave a different id in this file.
    const std::string appId = ReadFile(appIdFile);
    // The ids of the run that promised it, which an update of the app may have changed since.
    WriteFile(WipeFile(), R"({"PlayerId": "earlier-player", "BundleId": "com.example.earlier"})");
    // Five seconds keep the request under way while the launch reaches the consent page. The six
    // seconds run further down then let it finish.
    Profile.Services["Mail"]["Outbox"]["DelayMilliseconds"] = 5000;
    AsksForConsent = true;
    Relaunch();
    WaitFor("AcceptConsent");  // the start does not wait for the request
    // Asks what was stored when this run began. Neither the game nor the consent was there, as on
    // a first launch.
    EXPECT_FALSE(PreferenceStore::HadKeyAtLaunch("save-game-data"));
    EXPECT_FALSE(PreferenceStore::HadKeyAtLaunch("consent3_terms"));
    EXPECT_NE(ReadFile(appIdFile), appId);
    EXPECT_FALSE(IsVisible("Clearing Servers"));
    EXPECT_TRUE(Journalled("mail", "send").empty());

    RunFor(6);
    ASSERT_EQ(Journalled("mail", "send").size(), 1U);
    const std::string mail = ReadFile(Folder.Path() / "device/outbox/mail-1.eml");
    // The mail names the bundle and player from the promise file and not those of the app that
    // sends it.
    EXPECT_THAT(mail, HasSubstr("Subject: [com.example.earlier] account deletion request"));
    EXPECT_THAT(mail, HasSubstr("earlier-player"));
    EXPECT_FALSE(fs::exists(RequestFile())) << "once it has gone";
    EXPECT_FALSE(IsVisible("Deletion failed"));

    // One more launch must not send the request a second time.
    Relaunch();
    RunFor(6);
    EXPECT_EQ(Journalled("mail", "send").size(), 1U);
}

TEST_F(AccountDeletionTest, ARequestThatCannotBeSentAgainIsKeptForTheNextLaunchWhichWipesNothingMore) {
    // An answer that reports failure and no answer at all must end alike. Running past the mail
    // limit below covers both.
    for (const char* reply : {"Failure", "Silence"}) {
        QuitWhileTheRequestGoes();
        Profile.Services["Mail"]["Outbox"]["Kind"] = reply;
        Relaunch();
        RunFor(MailLimit() + 1);
        EXPECT_EQ(Scenes::ActiveName(), "Game") << reply;
        EXPECT_FALSE(PreferenceStore::HadKeyAtLaunch("save-game-data")) << reply;
        EXPECT_FALSE(IsVisible("Deletion failed")) << reply << ": the app that it deleted is gone";
        EXPECT_TRUE(fs::exists(RequestFile())) << reply;
        // Written after the wipe as a marker. If the next launch wiped again, it would be missing
        // there.
        PreferenceStore::SetInt("set-after-the-wipe", 1);
        PreferenceStore::Save();

        // The journal runs on across launches and both rounds, so the check compares against the
        // count up to here.
        const std::size_t sent = Journalled("mail", "send").size();
        Profile.Services.erase("Mail");
        Relaunch();
        RunFor(2);
        EXPECT_EQ(Journalled("mail", "send").size(), sent + 1) << reply;
        EXPECT_FALSE(fs::exists(RequestFile())) << reply;
        EXPECT_TRUE(PreferenceStore::HadKeyAtLaunch("set-after-the-wipe")) << reply;
    }
    EXPECT_THAT(Logged(LogLevel::Warning), Contains(HasSubstr("the next launch sends it")).Times(2));
}

TEST_F(AccountDeletionTest, AConsentFormAskedForBeforeTheDeletionNeverAppearsAfterIt) {
    Profile.Country = "DE";
    // The form is due 20 seconds after it is asked for. The deletion comes about 2 seconds into
    // that wait, and running 20 more afterwards passes the moment when it would have appeared.
    Profile.Services["UmpConsent"] = ParseJson(R"({"ConsentForm": {"DelayMilliseconds": 20000}})");
    AsksForConsent = true;
    Relaunch();
    Do("until AcceptConsent\ntap Play\nwait 2");
    Services::DeleteAccount()->ShowPopup();
    RunFrames();
    Tap("Delete");
    WaitFor("Account deleted");

    RunFor(20);
    // Proves that the form really had been requested, without which its absence would mean
    // nothing.
    ASSERT_EQ(JournalOf("consent_platform").back()["call"], "show_form_if_required");
    EXPECT_FALSE(IsVisible("Ads and your data"));
    EXPECT_TRUE(CanTap("Quit"));
    const fs::path root = Device().Folder.Root();
    EXPECT_FALSE(fs::exists(root / "device" / Desktop::DataFolder::ConsentFile));
    Tap("Quit");
    Quit();
    EXPECT_TRUE(fs::is_empty(root / "app"));
    // Looked at again after the quit, since leaving the app must not write the consent file back.
    EXPECT_FALSE(fs::exists(root / "device" / Desktop::DataFolder::ConsentFile));
}

TEST_F(AccountDeletionTest, AConsentFormThatThePlatformStillHoldsAfterTheWipeChangesNothing) {
    Profile.Country = "DE";
    AsksForConsent = true;
    Relaunch();
    Do("until AcceptConsent");
    // A phone's platform keeps its form up whatever the app has wiped since it asked for it.
    std::optional<Platform::JavaObject> form;
    // Stands in for the platform's method and just keeps the listener, so the test decides when
    // the form answers.
    Device()
        .Java.Class("com.trelvok.android.umpconsent.UmpConsent")
        .Method("loadAndShowConsentFormIfRequired", [&form](const Platform::JavaObject& listener) { form = listener; });
    Do("tap Play\nwait 2");
    ASSERT_TRUE(form);
    Services::DeleteAccount()->ShowPopup();
    RunFrames();
    Tap("Delete");
    WaitFor("Account deleted");

    int told = 0;
    // Added after the wipe, so it counts just what the late answer sets off.
    Services::Consent()->Ads()->OnConsentGiven().Add([&told] { ++told; });
    Device().Java.Answer(*form, "onLoadAndShowSuccess");
    RunFor(UmpConsentProvider::Timeout.TotalSeconds());  // the form's wait too ends after the wipe
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(CanTap("Quit"));
    // The value must not reach the disk: the app's folder is expected to be empty after the quit.
    PreferenceStore::SetInt("set-after-the-wipe", 1);  // the wipe seals the preferences
    RunFor(1);
    const fs::path app = Device().Folder.Root() / "app";
    Tap("Quit");
    Quit();
    EXPECT_TRUE(fs::is_empty(app));
}

TEST_F(AccountDeletionTest, AWipeThatFailsSaysSoOverTheQuitSceneAndTheNextLaunchEndsIt) {
    OpenPopup();
    const fs::path root = Device().Folder.Root();
    const fs::path app = root / "app";
    const fs::path moved = app.string() + "-moved";
    // The copy keeps the old data, so that it can be put back for the next launch to find and
    // erase.
    fs::copy(app, moved, fs::copy_options::recursive);
    // The app's own folder gone, so held no more, and a loop in its place, through which nothing can be reached.
    fs::remove_all(app);
    fs::create_directory_symlink(app, app);
    Tap("Delete");
    RunFor(1);
    EXPECT_EQ(Scenes::ActiveName(), "QuitApp");
    EXPECT_FALSE(IsVisible("Delete your account?"));

    EXPECT_TRUE(
        IsVisible("The request to delete your account was sent, but the game's settings and progress could not be "
                  "erased from this device. They will be erased when the game opens again."));
    // The mail did go out, so the player must not read that the request failed.
    EXPECT_FALSE(IsVisible(Tessora::Modules::DeleteAccount::DeleteAccountPopup::RequestFailed));
    Tap("Try again later");
    Shot("delete-incomplete");
    EXPECT_FALSE(IsVisible("Account deleted"));
    EXPECT_TRUE(CanTap("Quit"));

    Tap("Quit");
    Quit();
    // Removes the link itself and follows it nowhere, which frees the name for the folder that was
    // moved aside.
    fs::remove(app);
    fs::rename(moved, app);  // whatever stood in the way has gone
    AsksForConsent = true;
    Relaunch();
    WaitFor("AcceptConsent");
    // The old data was back in place before this launch, so the missing keys show that the launch
    // itself finished the wipe.
    EXPECT_FALSE(PreferenceStore::HadKeyAtLaunch("consent3_terms"));
    EXPECT_FALSE(PreferenceStore::HadKeyAtLaunch("save-game-data"));
    EXPECT_FALSE(fs::exists(root / "device" / Desktop::DataFolder::WipeFile));
}

TEST_F(AccountDeletionTest, AWipeThatTheDeviceCannotPromiseIsNotPromisedToThePlayer) {
    OpenPopup();
    const fs::path root = Device().Folder.Root();
    const fs::path app = root / "app";
    fs::remove_all(app);
    fs::create_directory_symlink(app, app);
    // A directory stands where the promise file would go, so the promise cannot be written.
    fs::create_directory(root / "device" / Desktop::DataFolder::WipeFile);  // in the way of the promise
    Tap("Delete");
    RunFor(1);
    // The text ends without saying that the data will be erased when the game opens again, since
    // no promise is on disk for a later launch to act on.
    EXPECT_TRUE(
        IsVisible("The request to delete your account was sent, but the game's settings and progress could not be "
                  "erased from this device."));
}

}  // namespace
