/*
 * Opens a trick and hands it to the turn state, which pushes this state again once the trick is
 * full. The in-progress flag tells the two entries apart.
 */
#include "game/fsm/TrickState.h"

#include "game/fsm/RoundState.h"
#include "game/fsm/TurnState.h"

namespace EuchreGame {

void TrickState::OnEnterState() {
    NoteEntry("[STATES]:Entering Trick State");
    RequireGameInProgress();
    if (Game.IsTrickInProgress()) return CleanTableUp();
    StartNewTrick();
}

void TrickState::StartNewTrick() {
    Game.SetIsTrickInProgress(true);
    Game.MutableHistory().MakeNewTrick(Game.DealerLogic().StarterSeat);
    Fsm.PushState<TurnState>();
}

void TrickState::CleanTableUp() {
    Game.SetIsTrickInProgress(false);
    Round& round = Game.MutableCurrentRound();
    const Seat winner = round.CurrentTrick().EvaluateWinnerSeat(round.TrumpInfo.Trump);
    round.CurrentTrick().SetWinner(winner);
    // The winner leads the next trick: StartNewTrick reads the starter seat, so this has to come
    // before it.
    Game.MutableDealerLogic().SetStarterPlayerToAndUpdatePlayerOrder(winner, true);
    Events().FinishTrick(Game, round.GetCurrentTrick());

    if (round.IsComplete()) return Fsm.PushState<RoundState>();
    StartNewTrick();
}

}  // namespace EuchreGame
