// The popup of account deletion: the question, the progress, and the failure.
#pragma once

#include <string>
#include <string_view>

#include "base/Event.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace Tessora::Modules::DeleteAccount {

class DeleteAccountPopup final : public Component {
public:
    void Show();
    void Hide();
    /// `localizedText` is a localization key.
    void ToggleLoadingScreen(bool status, std::string_view localizedText, std::string_view fallbackText);
    static constexpr std::string_view RequestFailed =
        "Your account could not be deleted. Please check your connection and try again later.";
    /// `message` says what failed.
    void ShowProcessFailed(std::string_view message = RequestFailed);
    void ReadMore() const;

    /// Closes the popup, unless the deletion is under way.
    void OnBackPressed();

    Event<> OnConfirmButtonClicked;

    Handle<SceneObject> popup;
    Handle<SceneObject> loadingScreen;
    Handle<Label> loadingStatus;
    Handle<SceneObject> confirmationScreen;
    Handle<Button> confirmationCloseButton;
    Handle<Button> confirmationAcceptButton;
    Handle<Button> readMoreButton;
    Handle<Button> tryAgainLater;
    Handle<SceneObject> processFailed;
    Handle<Label> failureMessage;
    Handle<Canvas> scaler;
    std::string helpArticleAddress;

private:
    void OnStart() override;
    void Open();
};

void BuildDeleteAccountPopup(SceneObject& root);

}  // namespace Tessora::Modules::DeleteAccount
