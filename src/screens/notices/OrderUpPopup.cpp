/*
 * Turns both ways of making trump into one short notice. Either trump event leads to Show, which
 * puts the maker into the text, opens the window and starts the delay; the end of the delay or a
 * discard then closes it.
 */
#include "screens/notices/OrderUpPopup.h"

#include "base/text/Format.h"
#include "game/PlayerController.h"
#include "screens/prompts/PromptParts.h"
#include "screens/windows/WindowFrame.h"

namespace EuchreGame::UI {

void OrderUpPopup::Show(const IPlayerController& currentPlayer) {
    // The cast is to a reference, so a player that is not a PlayerController throws std::bad_cast
    // instead of giving null.
    orderUpText->SetText(Format(TextOrderUp, dynamic_cast<const PlayerController&>(currentPlayer)));
    Window::Show();
    StartRoutine(HideAfterDelay());
}

void OrderUpPopup::OnStart() {
    Window::OnStart();
    GameEvents().OnElectTrumpByChoice.Add(this, [this](Suit, const IPlayerController& maker) { Show(maker); });
    GameEvents().OnElectTrumpByOrderUp.Add(
        this, [this](const IPlayerController& /*dealer*/, const IPlayerController& maker, const ConstCardPtr&) {
            Show(maker);
        });
}

// Discards matter only while the notice is open, so OnHide takes this listener away again.
void OrderUpPopup::OnShow() {
    GameEvents().OnDiscardCard.Add(this, &OrderUpPopup::OnDiscardCard);
}

void OrderUpPopup::OnHide() {
    GameEvents().OnDiscardCard.Remove(this, &OrderUpPopup::OnDiscardCard);
}

Task<> OrderUpPopup::HideAfterDelay() {
    co_await WaitSeconds(DelayUntilHide);
    Hide();
}

void BuildOrderUpPopup(SceneObject& parent) {
    auto& popup = AddWindow<OrderUpPopup>(parent, Backdrop::None);
    popup.orderUpText = Named("OrderUpNotice", AddHint(*popup.content, ""));
    popup.orderUpText->SetTint(Kit::Colors::Accent);
    Kit::FixSize(popup.orderUpText->Object(), {132, 44});  // two lines, to fit between the side seats' hands
}

}  // namespace EuchreGame::UI
