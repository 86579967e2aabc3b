// A real SMTP server on the loopback interface, with a certificate of its own making.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json/Json.h"
#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"

class MailPeer {
public:
    enum class Manner {
        Accepts,
        RefusesMail,
        OffersNoTls,
        /// Takes the mail only once it is released, and takes nothing from a connection that has gone by then.
        HoldsMail,
        /// Takes the mail, and then never answers the client's goodbye.
        KeepsSilentAtQuit,
    };

    static constexpr auto Host = "127.0.0.1";
    static constexpr auto UserName = "bot@example.com";
    static constexpr auto Password = "hunter2";

    /// Returns once it listens.
    explicit MailPeer(Manner manner = Manner::Accepts, const std::string& certifiedAddress = Host);

    /// The settings that lead the device here, and make it trust the certificate.
    Json Settings() const;

    /// With `HoldsMail` the server answers a mail only from now on.
    void Release();

    bool WasLoginTried() const;
    /// Each with "envelope", "from", "subject", "body" and "attachments", as a mail program reads them.
    std::vector<Json> Mails() const;

private:
    std::vector<Json> Reports(const char* kind) const;

    TemporaryFolder _folder;
    std::string _certificate;
    std::optional<ChildProcess> _server;
};
