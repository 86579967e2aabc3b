#include "privacy/deletion/DeleteAccountManager.h"

#include <exception>
#include <string>

#include "base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/OutsideWait.h"
#include "engine/time/Time.h"
#include "framework/bus/MediatorExtensions.h"
#include "framework/bus/messages/SharedMessages.h"
#include "framework/contracts/deleteaccount/LocalDataWiped.h"
#include "platform/IMailer.h"
#include "platform/IServiceState.h"
#include "platform/Platform.h"
#include "privacy/deletion/LocalData.h"
#include "privacy/deletion/ui/DeleteAccountPopup.h"
#include "privacy/deletion/ui/QuitAppHelper.h"

namespace Tessora::Modules::DeleteAccount {

using namespace TessoraCore::Mediator;
using TessoraCore::Configuration::IConfigurationManager;
using TessoraCore::CoreConfigurations::CoreConfiguration;
using TessoraCore::DeleteAccount::LocalDataWiped;

namespace {

/// Once the request has gone, the connection is not to blame. The next launch finishes the wipe only if the device has
/// kept the promise of it.
std::string WipeFailed(std::string_view part, bool isWipePromised) {
    std::string text =
        Format("The request to delete your account was sent, but {0} could not be erased from this device.", part);
    if (isWipePromised) text += " They will be erased when the game opens again.";
    return text;
}

}  // namespace

DeleteAccountManager::DeleteAccountManager(IMediator& mediator, IConfigurationManager& configurations)
    : _mediator(mediator), _coreConfiguration(configurations.Get<CoreConfiguration>()) {}

void DeleteAccountManager::ShowPopup() {
    DeleteAccountPopup* popup = Popup();
    if (!popup) return;
    popup->OnConfirmButtonClicked.Remove(this, &DeleteAccountManager::OnUserConfirmed);
    popup->OnConfirmButtonClicked.Add(this, &DeleteAccountManager::OnUserConfirmed);
    popup->Show();
}

DeleteAccountPopup* DeleteAccountManager::Popup() {
    if (!_popup) {
        const ObjectTemplate build = Scenes::FindTemplate(PopupTemplate);
        if (!build) {
            Log::Error("The popup template was not found at the resources path \"{}\".", PopupTemplate);
            return nullptr;
        }
        _popup = SceneObject::Instantiate(std::string(PopupTemplate), build).Get<DeleteAccountPopup>();
    }
    return &*_popup;
}

void DeleteAccountManager::ShowProgress(std::string_view localizationKey, std::string_view fallback) {
    if (DeleteAccountPopup* popup = Popup()) popup->ToggleLoadingScreen(true, localizationKey, fallback);
}

void DeleteAccountManager::ShowFailure(std::string_view message, std::string_view reason) {
    if (DeleteAccountPopup* popup = Popup()) {
        popup->ToggleLoadingScreen(false, "", "");
        popup->ShowProcessFailed(message);
    }
    MediatorExtensions::LogCrashlytics(_mediator, Format("Account deletion request failed. Reason: {0}", reason));
}

void DeleteAccountManager::OnUserConfirmed() {
    _tasks.Start(DeleteAccount());
}

Task<> DeleteAccountManager::DeleteAccount() {
    bool isRequestSent = false;
    bool isWipePromised = false;
    try {
        for (const DeleteAccountRequest& answer : _mediator.RequestAll<DeleteAccountRequest>()) {
            ShowProgress(answer.LocalizedLoadingMessage, answer.FallbackLoadingMessage);
        }
        ShowProgress("ts_delete_account_loading_servers", "Clearing Servers");
        // Longer than the transfer's own time-out, which starts later, so that the mail's own answer comes first.
        const TimeSpan mailLimit = Platform::IMailer::SendLimit + OutsideWait::Limit;
        if (!co_await OutsideWait::Within(SendFarrowbyMail(), "The mail service", mailLimit)) {
            throw Platform::MailError("The mail service did not answer.");
        }
        isRequestSent = true;
        // From here on a kill must not leave the app half wiped.
        if (auto* device = Platform::Find<Platform::IServiceState>()) isWipePromised = device->PromiseWipe();

        ShowProgress("ts_delete_account_loading_progression", "Deleting Progression");
        DestroyEverythingAndGoToQuitScene();
        co_await NextFrame();  // by then the dying objects have saved whatever they save
        _mediator.Send(LocalDataWiped());
        co_await DeleteLocalData();
        if (auto* quitScreen = Scenes::Find<QuitAppHelper>()) quitScreen->ShowAccountDeleted();
    } catch (const LocalWipeError& error) {
        ShowFailure(WipeFailed(error.Part, isWipePromised), error.what());
    } catch (const std::exception& error) {
        ShowFailure(isRequestSent ? WipeFailed("the game's data", isWipePromised) : DeleteAccountPopup::RequestFailed,
                    error.what());
    }
}

Task<> DeleteAccountManager::SendFarrowbyMail() const {
    return _emailUtility.SendAccountDeletionEmail(CoreConfiguration::deviceId(), _coreConfiguration.BundleId);
}

void DeleteAccountManager::DestroyEverythingAndGoToQuitScene() {
    Time::SetScale(0);
    for (SceneObject* root : Scenes::Roots()) {
        if (!_popup || root != &_popup->Object()) root->Destroy();
    }
    Scenes::Load(QuitScene);
}

}  // namespace Tessora::Modules::DeleteAccount
