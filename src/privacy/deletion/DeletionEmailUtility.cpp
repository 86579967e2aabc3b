/*
 * Turns a player id and a bundle id into a mail and hands it to the platform's mailer. The
 * cipher's key and vector are read once, at construction, while the host, the login and the
 * receiver are read anew for each mail and deciphered just before use. A setting that cannot be
 * deciphered therefore comes out as an exception of the send, not of the constructor.
 */
#include "privacy/deletion/DeletionEmailUtility.h"

#include <utility>

#include "base/Errors.h"
#include "base/text/Encoding.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace Tessora::Modules::DeleteAccount {
namespace {

/// A malformed setting must fail the mail, not the app's start, so it reads as no bytes.
std::string BytesOfSetting(std::string_view name) {
    try {
        return FromBase64(Platform::Setting(name));
    } catch (const FormatError&) {
        return {};
    }
}

}  // namespace

// Sizes are not checked here: a key or vector that was read as no bytes makes the first `Decrypt`
// throw.
DeletionEmailUtility::DeletionEmailUtility()
    : _encryption(BytesOfSetting("mail.cipher_key"), BytesOfSetting("mail.cipher_iv")) {}

Task<> DeletionEmailUtility::SendAccountDeletionEmail(std::string accountToDeletePlayerId, std::string bundleId,
                                                      std::stop_token ending) const {
    co_await SendEmail(
        Deciphered("mail.receiver"), "[" + bundleId + "] account deletion request",
        "Hello,\nPlease delete this account from [" + bundleId + "]\n-------------\n" + accountToDeletePlayerId, {},
        std::move(ending));
}

Task<> DeletionEmailUtility::SendEmail(std::string receiverEmail, std::string subject, std::string body,
                                       std::optional<Platform::MailAttachment> attachment,
                                       std::stop_token ending) const {
    Platform::MailServer server{.Host = Platform::Setting("mail.host"),
                                .Port = Port,
                                .UserName = Deciphered("mail.user"),
                                .Password = Deciphered("mail.password")};
    // The sender is the login itself. It is copied out of `server`, so this must come before
    // `server` is moved into the send.
    Platform::Mail mail{.SenderAddress = server.UserName,
                        .SenderName = std::string(SenderName),
                        .Receiver = std::move(receiverEmail),
                        .Subject = std::move(subject),
                        .Body = std::move(body),
                        .Attachment = std::move(attachment)};
    co_await Platform::Get<Platform::IMailer>().Send(std::move(server), std::move(mail), std::move(ending));
}

// An empty setting gives an empty text without a call to the cipher. `Decrypt` would throw for it,
// since with the padding even an empty text enciphers to a full block.
std::string DeletionEmailUtility::Deciphered(std::string_view setting) const {
    const std::string enciphered = Platform::Setting(setting);
    return enciphered.empty() ? "" : _encryption.Decrypt(enciphered);
}

}  // namespace Tessora::Modules::DeleteAccount
