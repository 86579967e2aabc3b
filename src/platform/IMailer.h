// Sending mail through an SMTP server.
#pragma once

#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>

#include "base/time/TimeSpan.h"
#include "engine/tasks/Task.h"

namespace Platform {

/// None of it may be logged.
struct MailServer {
    /// Empty while no server is set: the device then keeps the mail.
    std::string Host;
    int Port = 0;
    std::string UserName;
    std::string Password;
};

struct MailAttachment {
    std::string FileName;
    std::string Bytes;
};

/// The texts are UTF-8, and the body is plain text.
struct Mail {
    std::string SenderAddress;
    std::string SenderName;
    std::string Receiver;
    std::string Subject;
    std::string Body;
    std::optional<MailAttachment> Attachment;
};

/// A mail that was not sent. The text names no host, address or password.
class MailError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class IMailer {
public:
    /// How long a sender waits for a mail, from the connection to the server's last word, on the app's clock, before it
    /// ends the send through its token. The transfer keeps no time-out of its own, which would run on another clock.
    static constexpr TimeSpan SendLimit = TimeSpan::FromSeconds(40);

    virtual ~IMailer() = default;

    /// Ends once the server has taken the mail. Logs in only over TLS, with the host's certificate verified. Once the
    /// token is cancelled it ends soon, wherever it is, with a failure unless the server has taken the mail by then.
    virtual Task<> Send(MailServer server, Mail mail, std::stop_token ending) = 0;
};

}  // namespace Platform
