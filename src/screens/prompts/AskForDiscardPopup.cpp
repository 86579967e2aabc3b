/*
 * Takes the card that the user taps and either discards it or, if it is a trump, hands over to the
 * confirmation popup. Both paths stop listening at once but finish only when the popup has shrunk,
 * so that a second tap in between chooses nothing. The confirmation popup's builder fills in the
 * link to it, which has to happen before a trump is chosen.
 */
#include "screens/prompts/AskForDiscardPopup.h"

#include "game/GameController.h"
#include "game/data/GameData.h"
#include "screens/prompts/AskConfirmDiscardTrumpPopup.h"
#include "screens/prompts/PromptParts.h"
#include "screens/windows/WindowFrame.h"
#include "table/hands/HandRegistry.h"

namespace EuchreGame::UI {

void AskForDiscardPopup::OnShow() {
    CardPrompt::OnShow();
    Grow();
}

void AskForDiscardPopup::OnSelectCard(Rank rank, Suit suit) {
    // The dealer has picked up the candidate, so its suit is trump.
    const Suit trump = GameData::Instance()->CurrentGame().CurrentRound().TrumpInfo.CandidateSuit;
    if (Card(suit, rank).IsTrump(trump)) {
        AskToConfirm(rank, suit);
    } else if (IsOpened()) {
        Discard(rank, suit);
    }
}

void AskForDiscardPopup::AskToConfirm(Rank rank, Suit suit) {
    HandRegistry::Instance()->DisableAllInput(true);
    ShrinkThen([this] {
        Hide();
        m_ConfirmDiscardTrumpPopup->Show();
    });
    RemoveListeners();

    m_ConfirmDiscardTrumpPopup->SetCard(rank, suit);
    // Card and id are copied, so the action needs nothing from this popup, which is hidden by the
    // time it runs.
    m_ConfirmDiscardTrumpPopup->ContinueDiscardAction = [rank, suit, id = UserId()] {
        GameController::Instance()->DiscardCard(rank, suit, id);
    };
    // Cancelling gives input back to the user's own hand only, although the lock above covers all
    // hands.
    m_ConfirmDiscardTrumpPopup->CancelDiscardAction = [] { HandRegistry::Instance()->EnableInput(Seat::Bottom); };
}

void AskForDiscardPopup::Discard(Rank rank, Suit suit) {
    ShrinkThen([this, rank, suit] {
        GameController::Instance()->DiscardCard(rank, suit, UserId());
        Hide();
    });
    RemoveListeners();
}

AskForDiscardPopup& BuildAskForDiscardPopup(SceneObject& parent) {
    auto& popup = AddWindow<AskForDiscardPopup>(parent, Backdrop::None);
    SceneObject& panel = AddPromptPanel(*popup.content, NarrowPromptWidth);
    Named("DiscardHint", AddQuestion(panel, "Discard a card", TextAlign::Center));
    Kit::AddText(panel, "You picked up the trump card.\nTap the card you want to give up.", Kit::TextRole::Caption,
                 TextAlign::Center);
    return popup;
}

}  // namespace EuchreGame::UI
