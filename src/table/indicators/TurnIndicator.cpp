#include "table/indicators/TurnIndicator.h"

#include "rules/EuchreGameEvents.h"

namespace EuchreGame {

void TurnIndicator::Disable() {
    StopAllRoutines();
    Hide();
}

void TurnIndicator::OnStart() {
    Disable();
    const auto onTurn = [this](IPlayerController& player) { player.Seat() == p_Seat ? OnOwnTurn() : Disable(); };

    EuchreGameEvents& events = *EuchreGameEvents::Instance();
    events.OnStartTurn.Add(this, onTurn);
    events.OnStartBid.Add(this, onTurn);
    events.OnStartTrumpDecision.Add(this, onTurn);
    events.OnStartNewRound.Add(this, [this](IGame&) { Disable(); });
}

}  // namespace EuchreGame
