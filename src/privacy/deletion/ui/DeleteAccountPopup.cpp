/*
 * Switches one popup between the question, the progress and the failure. `DeleteAccountManager`
 * drives it, and a confirmation goes back only as an event, so nothing is deleted from here. There
 * is no separate state variable: the active flags of the panels are the state, and `OnStart` and
 * `OnBackPressed` read them back.
 */
#include "privacy/deletion/ui/DeleteAccountPopup.h"

#include "core/localization/LocalizationController.h"
#include "core/native/Native.h"
#include "platform/IUrlOpener.h"
#include "platform/Platform.h"

namespace Tessora::Modules::DeleteAccount {

using TessoraCore::Utilities::Native;
using Trelvok::Localization::Core::LocalizationController;

void DeleteAccountPopup::Show() {
    processFailed->SetActive(false);
    confirmationScreen->SetActive(true);
    Open();
}

void DeleteAccountPopup::Hide() {
    popup->SetActive(false);
}

// Either status puts the question away, so "Delete" cannot be pressed a second time while the
// deletion runs.
void DeleteAccountPopup::ToggleLoadingScreen(bool status, std::string_view localizedText,
                                             std::string_view fallbackText) {
    confirmationScreen->SetActive(false);
    loadingScreen->SetActive(status);
    loadingStatus->SetText(LocalizationController::Get(localizedText, fallbackText));
}

// Leaves the loading screen alone. The caller has to put it away first, as `ShowFailure` does, or
// `OnBackPressed` would go on refusing to close the popup.
void DeleteAccountPopup::ShowProcessFailed(std::string_view message) {
    failureMessage->SetText(std::string(message));
    processFailed->SetActive(true);
    Open();
}

void DeleteAccountPopup::ReadMore() const {
    Platform::Get<Platform::IUrlOpener>().Open(helpArticleAddress);
}

void DeleteAccountPopup::OnBackPressed() {
    if (!loadingScreen->IsActive()) Hide();
}

void DeleteAccountPopup::OnStart() {
    tryAgainLater->OnClick.Add(this, &DeleteAccountPopup::Hide);
    confirmationCloseButton->OnClick.Add(this, &DeleteAccountPopup::Hide);
    // `ShowPopup` removes its handler before adding it, so one press starts one deletion however
    // often the popup has been shown.
    confirmationAcceptButton->OnClick.Add(this, [this] { OnConfirmButtonClicked.Raise(); });
    readMoreButton->OnClick.Add(this, &DeleteAccountPopup::ReadMore);
    // A popup that was made anew in the middle of a deletion has something else to say already.
    if (!processFailed->IsActiveSelf() && !loadingScreen->IsActiveSelf()) Show();
}

void DeleteAccountPopup::Open() {
    // Repeated at each opening, since siblings may have been added after this one in the meantime.
    Object().SetAsLastSibling();
    popup->SetActive(true);
    scaler->SetMatch(Native::IsPhone() ? 0 : 1);
}

}  // namespace Tessora::Modules::DeleteAccount
