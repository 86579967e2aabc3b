/*
 * Turns the game's events into two calls for derived classes: OnOwnTurn when this seat is to act,
 * and Hide otherwise.
 */
#include "table/indicators/TurnIndicator.h"

#include "rules/EuchreGameEvents.h"

namespace EuchreGame {

void TurnIndicator::Disable() {
    // Stopped before hiding, or a routine that is still waiting could show the indicator again
    // later.
    StopAllRoutines();
    Hide();
}

void TurnIndicator::OnStart() {
    Disable();
    // The start of another seat's turn ends this one, so no event for the end of a turn is needed.
    const auto onTurn = [this](const IPlayerController& player) { player.Seat() == p_Seat ? OnOwnTurn() : Disable(); };

    EuchreGameEvents& events = *EuchreGameEvents::Instance();
    events.OnStartTurn.Add(this, onTurn);
    events.OnStartBid.Add(this, onTurn);
    events.OnStartTrumpDecision.Add(this, onTurn);
    // Until the next hand's first turn nobody is to act.
    const Handler<const IGame&> onHandOver(this, [this](const IGame&) { Disable(); });
    events.OnStartNewRound.Add(onHandOver);
    events.OnFinishRound.Add(onHandOver);
    events.OnFinishGame.Add(onHandOver);
    events.OnTieRound.Add(this, &TurnIndicator::Disable);
}

}  // namespace EuchreGame
