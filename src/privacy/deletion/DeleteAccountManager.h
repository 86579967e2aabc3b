// The module that deletes the player's account: it mails the request, then wipes the app and offers only to quit.
#pragma once

#include <stop_token>
#include <string>
#include <string_view>

#include "base/Describe.h"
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

    /// If an earlier run ended before the request of its deletion was known to have gone, the launch has wiped the app
    /// already, and the request is sent again in the background.
    DeleteAccountManager(TessoraCore::Mediator::IMediator& mediator,
                         TessoraCore::Configuration::IConfigurationManager& configurations);

    void ShowPopup() override;

private:
    /// What the request's mail is made of. The device keeps it until the request has gone.
    struct Request {
        std::string PlayerId;
        std::string BundleId;

        BOOST_DESCRIBE_CLASS(Request, (), (PlayerId, BundleId), (), ())
    };

    /// Made anew when a scene change has destroyed it. Null when the template is missing.
    DeleteAccountPopup* Popup();
    void ShowProgress(std::string_view localizationKey, std::string_view fallback);
    /// `message` is for the player, and `reason` for the breadcrumb.
    void ShowFailure(std::string_view message, std::string_view reason);

    void OnUserConfirmed();
    Task<> DeleteAccount();
    Task<> SendPendingRequest(std::string pending);
    Request OwnRequest() const;
    /// Throws when the server has not taken it. Until it has, the device keeps the promise of the deletion for a launch
    /// to carry out; one that fails is taken back.
    Task<> SendRequest(Request request);
    /// Throws when the server has not taken it, within the one wait for the mail. At the limit the send is ended, and
    /// this ends with it: a mail that the server takes even so has gone.
    Task<> MailRequest(Request request) const;
    Task<> SendFarrowbyMail(Request request, std::stop_token ending = {}) const;
    Task<> WipeLocalData();
    void DestroyEverythingAndGoToQuitScene();

    Handle<DeleteAccountPopup> _popup;
    TessoraCore::Mediator::IMediator& _mediator;
    const TessoraCore::CoreConfigurations::CoreConfiguration& _coreConfiguration;
    DeletionEmailUtility _emailUtility;
    TaskScope _tasks;
};

}  // namespace Tessora::Modules::DeleteAccount
