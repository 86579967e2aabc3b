// Lets the player delete their account and everything the app has stored.
#pragma once

namespace TessoraCore::DeleteAccount {

class IDeleteAccount {
public:
    virtual ~IDeleteAccount() = default;

    /// Asks for confirmation first.
    virtual void ShowPopup() = 0;
};

}  // namespace TessoraCore::DeleteAccount
