// Account deletion in an app that does not offer it.
#pragma once

#include "framework/contracts/deleteaccount/IDeleteAccount.h"

namespace TessoraCore::DeleteAccount {

class PlaceholderDeleteAccount final : public IDeleteAccount {
public:
    void ShowPopup() override {}
};

}  // namespace TessoraCore::DeleteAccount
