// Makes sure that the user means to discard a trump.
#pragma once

#include <functional>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "screens/prompts/AskForDiscardPopup.h"

namespace EuchreGame::UI {

/// One opening gives one answer, at the tap.
class AskConfirmDiscardTrumpPopup final : public Window {
public:
    /// Says which card was chosen, since the whole hand is dimmed meanwhile.
    void SetCard(Rank rank, Suit suit) const;

    Handle<Label> message;
    Handle<AskForDiscardPopup> m_AskForDiscardPopup;
    Handle<Button> m_ConfirmOkButton;
    Handle<Button> m_CancelButton;

    /// Set before each opening.
    std::function<void()> ContinueDiscardAction;
    std::function<void()> CancelDiscardAction;

protected:
    void OnCreate() override;
    void OnShow() override;

private:
    void Confirm();
    void Cancel();
    void SetInteractable(bool isInteractable) const;
};

/// Adds the popup to `parent`, whose units are the kit's, and makes it the one that `discardPopup` opens.
void BuildAskConfirmDiscardTrumpPopup(SceneObject& parent, AskForDiscardPopup& discardPopup);

}  // namespace EuchreGame::UI
