/*
 * Sends a mail by SMTP, or writes it to the outbox folder when no server is named. The text is
 * built first, so a malformed address fails the mail on either path. The network part blocks and
 * therefore runs on the pool, where a failure is turned into a MailError before it reaches the
 * awaiting caller.
 */
#include "desktop/mail/Mailer.h"

#include <filesystem>

#include <fmt/format.h>

#include "base/Files.h"
#include "desktop/mail/MailText.h"
#include "desktop/services/CurlTransfer.h"
#include "engine/app/Application.h"
#include "engine/tasks/OnPool.h"
#include "engine/time/Clock.h"

namespace Desktop {
namespace {

using namespace Platform;

// The view itself shrinks with each call: with 10 bytes left and a buffer of 8, the calls return
// 8, 2 and then 0, which tells libcurl that the mail is complete.
std::size_t TakeFromText(char* buffer, std::size_t size, std::size_t count, void* source) {
    auto& rest = *static_cast<std::string_view*>(source);
    const std::size_t taken = rest.copy(buffer, size * count);
    rest.remove_prefix(taken);
    return taken;
}

}  // namespace

Task<> Mailer::Send(MailServer server, Mail mail, std::stop_token ending) {
    const std::string text = MailText(mail, Clock::UtcNow());
    if (server.Host.empty()) {
        co_await Await(_behaviour.Outbox, ending);
        co_return KeepInOutbox(mail.Subject, text);
    }
    if (IsOffline()) throw MailError(OfflineReason);
    // The lambda holds copies of the server, mail, text and token, so the worker refers to nothing
    // in this coroutine's frame. The mailer itself is captured by pointer and must outlive the
    // transfer.
    co_await OnWorker([=, this] { Transfer(server, mail, text, ending); });
}

Task<> Mailer::OnWorker(std::function<void()> transfer) {
    return RunOnPool([transfer = std::move(transfer)] {
        try {
            transfer();
        } catch (const CurlError& error) {
            throw MailError(error.what());
        } catch (...) {
            // Its text might quote the server or the login, which a mail's failure never does.
            throw MailError(UnexpectedFault);
        }
    });
}

void Mailer::KeepInOutbox(const std::string& subject, std::string_view text) const {
    std::filesystem::path file;
    // The empty path forces the first round. With mail-1.eml and mail-2.eml already there, this
    // mail becomes mail-3.eml.
    for (int number = 1; file.empty() || IsThere(file); ++number) {
        file = _device.Folder.Outbox() / fmt::format("mail-{}.eml", number);
    }
    WriteFile(file, text);
    _device.Journal.Record("mail", "send", {{"subject", subject}, {"file", file.filename().string()}});
}

void Mailer::Transfer(const MailServer& server, const Mail& mail, std::string_view text,
                      const std::stop_token& ending) const {
    const std::string port = _device.Folder.Text("mail.port");
    const std::string url = fmt::format("smtp://{}:{}", server.Host, port.empty() ? std::to_string(server.Port) : port);
    CurlTransfer transfer("smtp", url, _device.Folder.Text("mail.ca_file"), CurlTransfer::NoTimeout);

    transfer.Set(CURLOPT_USE_SSL, long{CURLUSESSL_ALL});  // with a server that offers no TLS, stop before the login
    transfer.Set(CURLOPT_USERNAME, server.UserName.c_str());
    transfer.Set(CURLOPT_PASSWORD, server.Password.c_str());
    transfer.Set(CURLOPT_MAIL_FROM, mail.SenderAddress.c_str());
    transfer.SetList(CURLOPT_MAIL_RCPT, {mail.Receiver});
    transfer.Set(CURLOPT_UPLOAD, 1L);
    transfer.Set(CURLOPT_READFUNCTION, TakeFromText);
    transfer.Set(CURLOPT_READDATA, &text);
    // Perform watches a single token, so the sender's and the app's are merged into this source.
    // The callbacks are declared after it and are thus gone before it is destroyed.
    std::stop_source ended;
    const auto end = [&ended] { ended.request_stop(); };
    const std::stop_callback onEnding(ending, end);
    const std::stop_callback onExit(Application::ExitToken(), end);
    transfer.Perform(ended.get_token());
}

}  // namespace Desktop
