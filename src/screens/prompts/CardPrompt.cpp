/*
 * Ties the selector's taps to one prompt, from each opening until an answer or a new round removes
 * the listener.
 */
#include "screens/prompts/CardPrompt.h"

#include "table/cards/CardSelector.h"

namespace EuchreGame::UI {

void CardPrompt::RemoveListeners() {
    // With no selector there is nothing to detach from.
    if (const auto selector = CardSelector::Instance()) selector->OnSelectCard.Remove(this, &CardPrompt::OnSelectCard);
}

void CardPrompt::OnStart() {
    Window::OnStart();
    GameEvents().OnStartNewRound.Add(this, [this](const IGame&) { RemoveListeners(); });
}

void CardPrompt::OnShow() {
    if (const auto selector = CardSelector::Instance()) selector->OnSelectCard.Add(this, &CardPrompt::OnSelectCard);
}

}  // namespace EuchreGame::UI
