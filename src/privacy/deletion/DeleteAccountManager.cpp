#include "privacy/deletion/DeleteAccountManager.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "base/Errors.h"
#include "base/Log.h"
#include "base/json/Serialization.h"
#include "base/text/Format.h"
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

/// Member by member over `own`, which also stands for a request that cannot be read at all.
template <class Request>
Request ReadRequest(std::string_view text, Request own) {
    JsonSkipped skipped;
    try {
        FromStoredJson(ParseJson(text), own, skipped);
    } catch (const FormatError& error) {
        skipped.emplace_back(error.what());
    }
    if (!skipped.empty()) Log::Warning("The pending request of a deletion was read in part: {}", Join("; ", skipped));
    return own;
}

}  // namespace

DeleteAccountManager::DeleteAccountManager(IMediator& mediator, IConfigurationManager& configurations)
    : _mediator(mediator), _coreConfiguration(configurations.Get<CoreConfiguration>()) {
    const auto* device = Platform::Find<Platform::IServiceState>();
    if (auto pending = device ? device->PendingRequest() : std::nullopt) _tasks.Start(SendPendingRequest(*pending));
}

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
    try {
        for (const DeleteAccountRequest& answer : _mediator.RequestAll<DeleteAccountRequest>()) {
            ShowProgress(answer.LocalizedLoadingMessage, answer.FallbackLoadingMessage);
        }
        ShowProgress("ts_delete_account_loading_servers", "Clearing Servers");
        co_await SendRequest(OwnRequest());
    } catch (const OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        ShowFailure(DeleteAccountPopup::RequestFailed, error.what());
        co_return;
    }
    co_await WipeLocalData();
}

/// The player confirmed it in a run that ended before the request was known to have gone. Its ids are that run's, and
/// the app that it deleted is gone: there is nobody to tell of it.
Task<> DeleteAccountManager::SendPendingRequest(std::string pending) {
    try {
        co_await MailRequest(ReadRequest(pending, OwnRequest()));
    } catch (const OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning(
            "The request of a deletion that an earlier run began could not be sent again; the next launch "
            "sends it: {}",
            error.what());
        co_return;
    }
    if (auto* device = Platform::Find<Platform::IServiceState>()) device->DropPendingRequest();
}

DeleteAccountManager::Request DeleteAccountManager::OwnRequest() const {
    return {.PlayerId = CoreConfiguration::deviceId(), .BundleId = _coreConfiguration.BundleId};
}

Task<> DeleteAccountManager::SendRequest(Request request) {
    auto* const device = Platform::Find<Platform::IServiceState>();
    // A kill may come at any moment of the send: the next launch wipes the app and sends the request again, rather
    // than keep data whose deletion may have been asked for already.
    if (device) device->PromiseRequest(SerializeJson(request));
    try {
        co_await MailRequest(std::move(request));
    } catch (const OperationCancelled&) {
        throw;
    } catch (...) {
        if (device) device->DropRequest();
        throw;
    }
}

Task<> DeleteAccountManager::MailRequest(Request request) const {
    const auto send = [this, request = std::move(request)](std::stop_token ending) {
        return SendFarrowbyMail(request, std::move(ending));
    };
    if (!co_await OutsideWait::WithinEnding(send, "The mail service", Platform::IMailer::SendLimit)) {
        throw Platform::MailError("The mail service did not answer.");
    }
}

Task<> DeleteAccountManager::SendFarrowbyMail(Request request, std::stop_token ending) const {
    return _emailUtility.SendAccountDeletionEmail(std::move(request.PlayerId), std::move(request.BundleId),
                                                  std::move(ending));
}

Task<> DeleteAccountManager::WipeLocalData() {
    // From here on a kill must not leave the app half wiped.
    auto* const device = Platform::Find<Platform::IServiceState>();
    const bool isWipePromised = device && device->PromiseWipe();
    try {
        ShowProgress("ts_delete_account_loading_progression", "Deleting Progression");
        DestroyEverythingAndGoToQuitScene();
        co_await NextFrame();  // by then the dying objects have saved whatever they save
        _mediator.Send(LocalDataWiped());
        co_await DeleteLocalData();
        if (auto* quitScreen = Scenes::Find<QuitAppHelper>()) quitScreen->ShowAccountDeleted();
    } catch (const LocalWipeError& error) {
        ShowFailure(WipeFailed(error.Part, isWipePromised), error.what());
    } catch (const std::exception& error) {
        ShowFailure(WipeFailed("the game's data", isWipePromised), error.what());
    }
}

void DeleteAccountManager::DestroyEverythingAndGoToQuitScene() {
    Time::SetScale(0);
    for (SceneObject* root : Scenes::Roots()) {
        if (!_popup || root != &_popup->Object()) root->Destroy();
    }
    Scenes::Load(QuitScene);
}

}  // namespace Tessora::Modules::DeleteAccount
