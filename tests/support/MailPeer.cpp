/*
 * Runs a Python SMTP server as a child process and learns what happened there from its output. The
 * constructor passes the chosen manner as arguments and waits for the port; from then on the
 * script prints one JSON object per event, whose key tells its kind. The questions about logins
 * and mails filter that output anew on each call, so their answers can grow while the server runs.
 * The way back into the running server is a signal.
 */
#include "support/MailPeer.h"

#include <csignal>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/Certificate.h"

namespace {

// The arguments are read by place, and an empty one is false in Python, so their order must match
// the constructor's list. The handler for SIGUSR1 is in place before the port is reported; without
// a handler that signal would end the process.
constexpr auto ServerScript = R"(
import asyncio, email, email.policy, json, signal, ssl, sys
from aiosmtpd.smtp import SMTP, AuthResult

certificate, user, password, refuses, offers_tls, holds, keeps_silent_at_quit = sys.argv[1:]
released = asyncio.Event()

def report(**entry):
    print(json.dumps(entry), flush=True)

def check_login(server, session, envelope, mechanism, login):
    report(login=mechanism)
    return AuthResult(success=(login.login.decode(), login.password.decode()) == (user, password), handled=False)

class Handler:
    async def handle_DATA(self, server, session, envelope):
        await released.wait()
        if refuses:
            return "554 No, thank you"
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        report(mail={
            "envelope": [envelope.mail_from, *envelope.rcpt_tos],
            "from": mail["From"],
            "subject": mail["Subject"],
            "body": mail.get_body().get_content().replace("\r\n", "\n").rstrip("\n"),
            "attachments": {part.get_filename(): part.get_content().hex() for part in mail.iter_attachments()},
        })
        return "250 OK"

class Server(SMTP):
    async def smtp_QUIT(self, arg):
        if keeps_silent_at_quit:
            report(quit="unanswered")
            await asyncio.Event().wait()
        await super().smtp_QUIT(arg)

async def serve():
    asyncio.get_running_loop().add_signal_handler(signal.SIGUSR1, released.set)
    if not holds:
        released.set()
    tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    tls.load_cert_chain(certificate)
    server = await asyncio.get_running_loop().create_server(
        lambda: Server(Handler(), hostname="peer", tls_context=tls if offers_tls else None, authenticator=check_login,
                     auth_required=True, auth_require_tls=False), "127.0.0.1", 0)
    report(port=str(server.sockets[0].getsockname()[1]))
    await server.serve_forever()

asyncio.run(serve())
)";

}  // namespace

// Members are built in the order of their declaration, so the folder exists before the
// certificate's path is formed in it, and the server is destroyed before the folder.
MailPeer::MailPeer(Manner manner, const std::string& certifiedAddress)
    : _certificate(MakeCertificate(_folder.Path() / "peer.pem", "IP:" + certifiedAddress)) {
    _server.emplace(std::vector<std::string>{
        "/usr/bin/python3", "-c", ServerScript, _certificate, UserName, Password,
        manner == Manner::RefusesMail ? "yes" : "", manner == Manner::OffersNoTls ? "" : "yes",
        manner == Manner::HoldsMail ? "yes" : "", manner == Manner::KeepsSilentAtQuit ? "yes" : ""});
    // The port is reported only once the socket listens, so a client can connect as soon as this
    // loop ends.
    while (Reports("port").empty()) {
        if (!_server->IsRunning()) throw std::runtime_error("The mail server did not start: " + _server->Errors());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

Json MailPeer::Settings() const {
    return {{"mail.host", Host}, {"mail.port", Reports("port").front()}, {"mail.ca_file", _certificate}};
}

void MailPeer::Release() {
    _server->Signal(SIGUSR1);
}

bool MailPeer::WasLoginTried() const {
    // The script reports a login before it compares the name and password, so a wrong one counts
    // too.
    return !Reports("login").empty();
}

std::vector<Json> MailPeer::Mails() const {
    return Reports("mail");
}

std::vector<Json> MailPeer::Reports(const char* kind) const {
    std::vector<Json> reports;
    std::istringstream lines(_server->Output());
    for (std::string line; std::getline(lines, line);) {
        // A last line that has arrived only in part is not valid JSON yet; a later call finds it
        // whole.
        const auto report = TryParseJson(line);
        if (report && report->contains(kind)) reports.push_back(report->at(kind));
    }
    return reports;
}
