/*
 * Puts a second question between choosing a trump and discarding it. The discard popup supplies
 * the two actions and opens this one; OK runs the first, while Cancel runs the second and then
 * brings the discard popup back. Both actions have to be set before a tap, since calling an empty
 * std::function throws.
 */
#include "screens/prompts/AskConfirmDiscardTrumpPopup.h"

#include "base/text/Format.h"
#include "kit/Controls.h"
#include "screens/prompts/PromptParts.h"
#include "screens/windows/WindowFrame.h"

namespace EuchreGame::UI {

void AskConfirmDiscardTrumpPopup::SetCard(Rank rank, Suit suit) const {
    message->SetText(Format("The {0} of {1} is a trump.", rank, suit));
}

void AskConfirmDiscardTrumpPopup::OnCreate() {
    m_ConfirmOkButton->OnClick.Add(this, &AskConfirmDiscardTrumpPopup::Confirm);
    m_CancelButton->OnClick.Add(this, &AskConfirmDiscardTrumpPopup::Cancel);
}

void AskConfirmDiscardTrumpPopup::OnShow() {
    // An answer leaves both buttons disabled, so each opening has to enable them again.
    SetInteractable(true);
    Grow();
}

void AskConfirmDiscardTrumpPopup::Confirm() {
    // Comes first, so that neither button takes a second tap while the popup shrinks.
    SetInteractable(false);
    ContinueDiscardAction();
    ShrinkThen([this] { Hide(); });
}

void AskConfirmDiscardTrumpPopup::Cancel() {
    SetInteractable(false);
    CancelDiscardAction();
    ShrinkThen([this] {
        // The discard popup returns only once this one has shrunk away.
        Hide();
        m_AskForDiscardPopup->Show();
    });
}

void AskConfirmDiscardTrumpPopup::SetInteractable(bool isInteractable) const {
    m_ConfirmOkButton->SetInteractable(isInteractable);
    m_CancelButton->SetInteractable(isInteractable);
}

void BuildAskConfirmDiscardTrumpPopup(SceneObject& parent, AskForDiscardPopup& discardPopup) {
    auto& popup = AddWindow<AskConfirmDiscardTrumpPopup>(parent, Backdrop::None);
    popup.m_AskForDiscardPopup = discardPopup;
    // The link runs both ways, as each popup opens the other.
    discardPopup.m_ConfirmDiscardTrumpPopup = popup;

    SceneObject& panel = AddPromptPanel(*popup.content);
    AddQuestion(panel, "Discard a trump?", TextAlign::Center);
    popup.message = Kit::AddText(panel, "", Kit::TextRole::Caption, TextAlign::Center);

    SceneObject& answers = Kit::AddLine(panel, "Answers", PromptGap);
    popup.m_CancelButton = Named("KeepTrump", Kit::AddSecondaryButton(answers, "Cancel"));
    popup.m_ConfirmOkButton = Named("DiscardTrump", Kit::AddPrimaryButton(answers, "OK"));
}

}  // namespace EuchreGame::UI
