// Mails the request to delete an account.
#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/tasks/Task.h"
#include "platform/IMailer.h"
#include "privacy/deletion/EncryptionUtility.h"

namespace Tessora::Modules::DeleteAccount {

/// The server is the setting "mail.host". "mail.user", "mail.password" and "mail.receiver" are kept enciphered, with
/// "mail.cipher_key" and "mail.cipher_iv"; these five are in Base64. All ship empty.
class DeletionEmailUtility {
public:
    static constexpr int Port = 587;
    static constexpr std::string_view SenderName = "TK Delete Account Bot";

    DeletionEmailUtility();

    /// Once `ending` is cancelled the send ends soon, as `IMailer::Send` says.
    Task<> SendAccountDeletionEmail(std::string accountToDeletePlayerId, std::string bundleId,
                                    std::stop_token ending = {}) const;
    Task<> SendEmail(std::string receiverEmail, std::string subject, std::string body,
                     std::optional<Platform::MailAttachment> attachment = {}, std::stop_token ending = {}) const;

private:
    std::string Deciphered(std::string_view setting) const;

    Encryption::EncryptionUtility _encryption;
};

}  // namespace Tessora::Modules::DeleteAccount
