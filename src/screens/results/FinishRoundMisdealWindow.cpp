/*
 * A tied round starts a chain of two timed routines: the first waits and shows the window, and
 * showing it starts the second, which waits again, asks the controller for a new round and hides
 * the window.
 */
#include "screens/results/FinishRoundMisdealWindow.h"

#include "game/GameController.h"
#include "screens/analytics/EuchreAnalytics.h"

namespace EuchreGame::UI {

void FinishRoundMisdealWindow::OnStart() {
    Window::OnStart();
    GameEvents().OnTieRound.Add(this, &FinishRoundMisdealWindow::OnTieRound);
}

Task<> FinishRoundMisdealWindow::ShowAfterDelay() {
    co_await WaitSeconds(timeUntilShow);
    Show();
}

void FinishRoundMisdealWindow::OnShow() {
    EuchreAnalytics::Instance().SendEventMissdeal();
    StartRoutine(ContinueAfterDelay());
}

Task<> FinishRoundMisdealWindow::ContinueAfterDelay() {
    // With only AI players nobody has to read the notice, so the wait drops from 3 seconds by
    // default to 0.
    co_await WaitSeconds(configs->AreAllAi() ? 0 : timeUntilContinue);
    ContinueGame();
}

void FinishRoundMisdealWindow::ContinueGame() {
    if (const auto controller = GameController::Instance()) controller->StartNewRoundFromTie();
    Hide();
}

}  // namespace EuchreGame::UI
