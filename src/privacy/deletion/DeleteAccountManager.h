// The module that deletes the player's account: it mails the request, then wipes the app and offers only to quit.
#pragma once

#include <string_view>

#include "base/Handle.h"
#include "engine/tasks/TaskScope.h"
#include "framework/bus/IMediator.h"
#include "framework/configuration/CoreConfiguration.h"
#include "framework/configuration/IConfigurationManager.h"
#include "framework/contracts/deleteaccount/IDeleteAccount.h"
#include "privacy/deletion/DeletionEmailUtility.h"

namespace Tessora::Modules::DeleteAccount {

class DeleteAccountPopup;

class DeleteAccountManager final : public TessoraCore::DeleteAccount::IDeleteAccount, public Trackable {
public:
    static constexpr std::string_view PopupTemplate = "DeleteAccountPopup";
    static constexpr std::string_view QuitScene = "QuitApp";

    DeleteAccountManager(TessoraCore::Mediator::IMediator& mediator,
                         TessoraCore::Configuration::IConfigurationManager& configurations);

    void ShowPopup() override;

private:
    /// Made anew when a scene change has destroyed it. Null when the template is missing.
    DeleteAccountPopup* Popup();
    void ShowProgress(std::string_view localizationKey, std::string_view fallback);
    /// `message` is for the player, and `reason` for the breadcrumb.
    void ShowFailure(std::string_view message, std::string_view reason);

    void OnUserConfirmed();
    Task<> DeleteAccount();
    Task<> SendFarrowbyMail() const;
    void DestroyEverythingAndGoToQuitScene();

    Handle<DeleteAccountPopup> _popup;
    TessoraCore::Mediator::IMediator& _mediator;
    const TessoraCore::CoreConfigurations::CoreConfiguration& _coreConfiguration;
    DeletionEmailUtility _emailUtility;
    TaskScope _tasks;
};

}  // namespace Tessora::Modules::DeleteAccount
