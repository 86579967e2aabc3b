/*
 * Starts a game if none is in progress and passes on to the round state; otherwise it only logs
 * and records its id.
 */
#include "game/fsm/StartGameState.h"

#include "core/diagnostics/CrashBreadcrumbHistory.h"
#include "framework/bus/IMediator.h"
#include "framework/bus/messages/AnalyticsMessages.h"
#include "framework/modules/Services.h"
#include "game/fsm/RoundState.h"

namespace EuchreGame {

void StartGameState::OnEnterState() {
    CrashBreadcrumbHistory::LogHistory("[STATES]:Entering Start Game State");
    CrashBreadcrumbHistory::LogHistory("[STATES] Data of starting game: {0}", Game);
    Game.SetStateId(Id());
    if (!Game.IsGameInProgress()) StartNewGame();
}

void StartGameState::StartNewGame() {
    TessoraCore::Services::Mediator()->Send(TessoraCore::Analytics::RoundStarted("Default"));
    // The flag has to be set before the push, because RoundState requires a game in progress as it
    // is entered.
    Game.SetIsGameInProgress(true);
    Events().StartNewGame();
    Fsm.PushState<RoundState>();
}

}  // namespace EuchreGame
