// The phone's mail: real SMTP for a mail that has a server, and the outbox for one that has none.
#pragma once

#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

#include "desktop/Device.h"
#include "desktop/services/Reply.h"
#include "platform/IMailer.h"

namespace Desktop {

/// The setting "mail.port" replaces the port that the app asks for, and "mail.ca_file" names a file of certificates to
/// trust besides the system's. A real mail has no time-out of its own: the sender's token ends it.
class Mailer final : public Platform::IMailer {
public:
    static constexpr std::string_view Section = "Mail";

    struct Behaviour {
        /// To a mail without a server.
        Reply Outbox;

        BOOST_DESCRIBE_CLASS(Behaviour, (), (Outbox), (), ())
    };

    Mailer(const Device& device, Behaviour behaviour) : _device(device), _behaviour(behaviour) {}

    Task<> Send(Platform::MailServer server, Platform::Mail mail, std::stop_token ending) override;

    /// Runs a blocking transfer on a worker. Whatever it throws fails the task with a MailError, and nothing escapes
    /// the worker's thread.
    static Task<> OnWorker(std::function<void()> transfer);
    static constexpr const char* UnexpectedFault = "The mail could not be sent.";

private:
    void KeepInOutbox(const std::string& subject, std::string_view text) const;
    /// Blocks until the server has answered, or the token or the app's exit ends it.
    void Transfer(const Platform::MailServer& server, const Platform::Mail& mail, std::string_view text,
                  const std::stop_token& ending) const;

    const Device& _device;
    const Behaviour _behaviour;
};

}  // namespace Desktop
