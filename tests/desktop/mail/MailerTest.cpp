/*
 * Sends a letter through the platform's mailer to a mail peer whose manner each test picks: it
 * accepts, offers no TLS, refuses, holds the mail or keeps silent at the goodbye. The peer's
 * settings are written first and reach the app by a restart; then the test sends and judges by the
 * message of the finished task, where an empty one means success. With an empty host the letter
 * goes to the outbox folder instead of a server.
 */
#include "base/Files.h"
#include "desktop/mail/Mailer.h"
#include "desktop/services/CurlTransfer.h"
#include "engine/tasks/Worker.h"
#include "platform/Platform.h"
#include "support/DesktopTest.h"
#include "support/MailPeer.h"

namespace Desktop {
namespace {

using namespace Platform;
using testing::HasSubstr;
using testing::Not;
using enum MailPeer::Manner;

class MailerTest : public DesktopTest {
protected:
    /// The reason for a failure; empty for a success.
    std::string Send() {
        // A default stop token never asks for an end, so the task is done only when the transfer
        // finishes or fails by itself.
        const Task<> task = Get<IMailer>().Send(Server, Letter, {});
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return MessageOf(task.Error());
    }

    void Use(const Json& settings) {
        WriteSettings(settings);
        Restart();
    }

    // Server and letter are members so that a test can change one field between two sends and keep
    // the rest.
    MailServer Server{MailPeer::Host, 587, MailPeer::UserName, MailPeer::Password};
    // In SMTP a line with a lone dot ends the message, so this body arrives whole only if the dot
    // is escaped on the way.
    Mail Letter{MailPeer::UserName, "A Bot", "desk@example.com", "Hello", "One\n.\nThree", {}};
};

TEST_F(MailerTest, AServerGetsTheMailAsItWasWritten) {
    const MailPeer peer;
    Use(peer.Settings());
    EXPECT_EQ(Send(), "");
    // Written raw, the line break would turn the rest of the subject into a Bcc header. The peer
    // must read it all back as one subject.
    Letter.Subject = "Grüße\r\nBcc: x@example.com";
    Letter.Body = "Zwölf\n♠";
    Letter.Attachment = {"log.bin", std::string(100, '\xFF')};
    EXPECT_EQ(Send(), "");

    const auto mails = peer.Mails();
    ASSERT_EQ(mails.size(), 2U);
    EXPECT_EQ(mails[0], Json::parse(R"({"envelope": ["bot@example.com", "desk@example.com"],
        "from": "A Bot <bot@example.com>", "subject": "Hello", "body": "One\n.\nThree", "attachments": {}})"));
    EXPECT_EQ(mails[1]["subject"], Letter.Subject);
    EXPECT_EQ(mails[1]["body"], Letter.Body);
    // The peer gives attachments in hexadecimal: 100 bytes of 0xFF become 200 times "f".
    EXPECT_EQ(mails[1]["attachments"]["log.bin"], std::string(200, 'f'));
    EXPECT_TRUE(is_empty(Device().Folder.Outbox()));
}

TEST_F(MailerTest, NeverLogsInToAServerThatIsNotVerified) {
    const MailPeer untrusted;
    const MailPeer misnamed(Accepts, "192.0.2.1");
    const MailPeer plain(OffersNoTls);
    for (const MailPeer* peer : {&untrusted, &misnamed, &plain}) {
        Json settings = peer->Settings();
        // Without its CA file the first peer's certificate can't be verified. The other two keep
        // that setting and must fail for reasons of their own.
        if (peer == &untrusted) settings.erase("mail.ca_file");
        Use(settings);
        // The reason has to name the cause but not the server's address.
        EXPECT_THAT(Send(), testing::AllOf(HasSubstr("SSL"), Not(HasSubstr(MailPeer::Host))));
        EXPECT_FALSE(peer->WasLoginTried());
    }
}

TEST_F(MailerTest, ARefusedMailOrLoginAndAnOfflineDeviceAreFailures) {
    const MailPeer peer(RefusesMail);
    Use(peer.Settings());
    EXPECT_NE(Send(), "");
    EXPECT_TRUE(peer.WasLoginTried());
    Server.Password = "wrong";
    EXPECT_EQ(Send(), "Login denied");
    // The password is still wrong here, yet the reason changes to the offline one, so reachability
    // is decided ahead of the login.
    Application::SetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Send(), OfflineReason);
}

TEST_F(MailerTest, AnyFaultOfTheTransferFailsTheSendAndNotItsThread) {
    const struct {
        std::function<void()> transfer;
        const char* reason;
    } cases[] = {
        {[] { throw CurlError("Login denied", CURLE_LOGIN_DENIED); }, "Login denied"},
        {[] { throw std::logic_error("smtp://mail.example.com"); }, Mailer::UnexpectedFault},
        {[] { throw 7; }, Mailer::UnexpectedFault},
    };
    // The text of a CurlError is passed on, while that of any other exception is replaced, as it
    // may hold an address. The thrown 7 is no std::exception, so nothing but a catch-all gets hold
    // of it.
    for (const auto& c : cases) {
        const Task<> task = Mailer::OnWorker(c.transfer);
        ASSERT_TRUE(RunUntil([&] { return task.IsDone(); })) << c.reason;
        EXPECT_THROW(task.Result(), MailError);
        EXPECT_EQ(MessageOf(task.Error()), c.reason);
    }
}

TEST_F(MailerTest, ASendThatIsEndedEndsAtOnceWithoutItsMail) {
    const MailPeer held(HoldsMail);
    for (const bool hasServer : {true, false}) {
        if (hasServer) {
            Use(held.Settings());
        } else {
            // With no host the letter goes to the outbox, which the profile sets to silence, so
            // this send doesn't finish by itself either.
            Server.Host.clear();
            Profile.Services["Mail"]["Outbox"]["Kind"] = "Silence";
            Restart();
        }
        Worker::HoldClockForRequests(false);  // the server holds the mail until it is let go, which it never is
        std::stop_source ending;
        const Task<> task = Get<IMailer>().Send(Server, Letter, ending.get_token());
        // The task has to be still open after this second; otherwise its end would prove nothing
        // about the stop request.
        RunFor(1);
        EXPECT_FALSE(task.IsDone()) << hasServer;
        ending.request_stop();
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); })) << hasServer;
        Worker::HoldClockForRequests(true);
        EXPECT_NE(task.Status(), TaskStatus::Succeeded) << hasServer;
        EXPECT_THAT(MessageOf(task.Error()), Not(HasSubstr("quitting"))) << hasServer << ": the app goes on";
    }
    EXPECT_TRUE(held.Mails().empty());
    EXPECT_TRUE(is_empty(Device().Folder.Outbox()));
}

TEST_F(MailerTest, AMailThatTheServerHasTakenIsSentAtOnceThoughItNeverAnswersTheGoodbye) {
    const MailPeer peer(KeepsSilentAtQuit);
    Use(peer.Settings());
    Worker::HoldClockForRequests(false);  // the clock would hold for as long as the goodbye is waited on
    const Task<> task = Get<IMailer>().Send(Server, Letter, {});
    ASSERT_TRUE(RunUntil([&] { return !peer.Mails().empty(); }, IMailer::SendLimit.TotalSeconds()));
    // The peer already has the mail at this point, so these ten seconds cover just the wait for
    // its goodbye, and that must not turn a delivered mail into a failure.
    EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }, 10));
    Worker::HoldClockForRequests(true);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

TEST_F(MailerTest, WithNoHostEachMailIsKeptInTheOutbox) {
    Server.Host.clear();
    // The two messages joined are empty only if both sends succeeded.
    EXPECT_EQ(Send() + Send(), "");
    // The file keeps the lone dot as it is, because escaping it belongs to the SMTP transfer; line
    // ends are still CRLF.
    EXPECT_THAT(ReadFile(Device().Folder.Outbox() / "mail-2.eml"), HasSubstr("\r\n\r\nOne\r\n.\r\nThree\r\n"));
    EXPECT_THAT(ReadFile(Device().Folder.JournalFile()), Not(HasSubstr("example.com")));

    // Put into an SMTP command as it stands, this receiver would add a second RCPT command. It is
    // refused before it counts as a send, so the journal stays at two.
    Letter.Receiver = "desk@example.com>\r\nRCPT TO:<x@example.com";
    EXPECT_THAT(Send(), HasSubstr("malformed"));
    EXPECT_EQ(Journalled("mail", "send").size(), 2U);
}

}  // namespace
}  // namespace Desktop
