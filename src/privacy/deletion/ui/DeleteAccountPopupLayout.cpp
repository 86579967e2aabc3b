/*
 * Builds the popup's object tree and fills the handles that `DeleteAccountPopup` works through.
 * The root carries the component and the canvas, and the panels hang from a backdrop, which is the
 * object that showing and hiding switch. Clicks are not wired here but in the component's
 * `OnStart`, so the button handles must be set before that runs.
 */
#include "kit/KeyTrap.h"
#include "kit/Surfaces.h"
#include "platform/IUrlOpener.h"
#include "privacy/PopupCanvas.h"
#include "privacy/deletion/ui/DeleteAccountPopup.h"

namespace Tessora::Modules::DeleteAccount {
namespace {

using Kit::TextRole;

constexpr float LoadingPanelWidth = 240;

void AddConfirmation(DeleteAccountPopup& view) {
    SceneObject& panel = Kit::AddPanel(*view.popup, "Confirmation");
    Kit::AddEmblem(panel, "delete", Kit::Colors::Danger);
    Kit::AddText(panel, "Delete your account?", TextRole::Title, TextAlign::Center);
    Kit::AddText(panel, "Your game, statistics and settings will be erased for good. This cannot be undone.",
                 TextRole::Body, TextAlign::Center);
    view.readMoreButton = Kit::AddLinkRow(Kit::AddSection(panel), "Read more", "info");

    SceneObject& buttons = Kit::AddLine(panel, "Buttons");
    // A press here starts the deletion with no further question, so the primary style is left to
    // "Cancel" and the caption takes the danger tint.
    view.confirmationAcceptButton = Kit::AddSecondaryButton(buttons, "Delete");
    Kit::CaptionOf(*view.confirmationAcceptButton).SetTint(Kit::Colors::Danger);
    view.confirmationCloseButton = Kit::AddPrimaryButton(buttons, "Cancel");
    view.confirmationScreen = panel;
}

void AddLoadingScreen(DeleteAccountPopup& view) {
    SceneObject& panel = Kit::AddPanel(*view.popup, "Loading", LoadingPanelWidth);
    Kit::AddSpinner(panel);
    view.loadingStatus = Kit::AddText(panel, "", TextRole::Body, TextAlign::Center);
    // Must start inactive: `OnStart` takes an active loading or failure panel as the sign of a
    // deletion under way and would then not show the question.
    panel.SetActive(false);
    view.loadingScreen = panel;
}

void AddFailure(DeleteAccountPopup& view) {
    SceneObject& panel = Kit::AddPanel(*view.popup, "ProcessFailed");
    Kit::AddEmblem(panel, "warning", Kit::Colors::Danger);
    Kit::AddText(panel, "Deletion failed", TextRole::Title, TextAlign::Center);
    // Only a first text: `ShowProcessFailed` overwrites it each time, for instance with the part
    // of the local data that could not be erased.
    view.failureMessage =
        Kit::AddText(panel, std::string(DeleteAccountPopup::RequestFailed), TextRole::Body, TextAlign::Center);
    view.tryAgainLater = Kit::AddPrimaryButton(panel, "Try again later");
    panel.SetActive(false);
    view.processFailed = panel;
}

}  // namespace

void BuildDeleteAccountPopup(SceneObject& root) {
    auto& view = root.Add<DeleteAccountPopup>();
    view.scaler = MakePopupCanvas(root);
    // The backdrop has to be there before the three calls at the end, which add their panels to
    // `view.popup`.
    view.popup = Kit::AddBackdrop(root).Object();
    // Bound to `OnBackPressed` rather than `Hide`, so the trapped key cannot close the popup while
    // the loading screen is up.
    view.popup->Add<Kit::KeyTrap>(Handler<>(&view, &DeleteAccountPopup::OnBackPressed));
    view.helpArticleAddress = std::string(Platform::IUrlOpener::PackagedPages) + "pages/delete-account.html";
    AddConfirmation(view);
    AddLoadingScreen(view);
    AddFailure(view);
}

}  // namespace Tessora::Modules::DeleteAccount
