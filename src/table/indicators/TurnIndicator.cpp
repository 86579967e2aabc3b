#include "table/indicators/TurnIndicator.h"

#include "game/data/GameData.h"
#include "rules/EuchreGameEvents.h"
#include "rules/Rules.h"

namespace EuchreGame {
namespace {

/// While the dealer has yet to discard, the turn is still the caller's by the game's own count.
Seat AwaitedSeat() {
    const Game& game = GameData::Instance()->CurrentGame();
    const DealerLogic& seats = game.DealerLogic();
    return game.GetHand(seats.DealerSeat).Size() > Rules::CardsHandAmount ? seats.DealerSeat : seats.CurrentSeat;
}

}  // namespace

void TurnIndicator::Disable() {
    StopAllRoutines();
    Hide();
}

void TurnIndicator::OnStart() {
    Disable();
    const auto onTurn = [this](auto&...) { AwaitedSeat() == p_Seat ? OnOwnTurn() : Disable(); };
    const auto disable = [this](auto&...) { Disable(); };

    EuchreGameEvents& events = *EuchreGameEvents::Instance();
    events.OnStartTurn.Add(this, onTurn);
    events.OnStartBid.Add(this, onTurn);
    events.OnStartTrumpDecision.Add(this, onTurn);
    events.OnElectTrumpByOrderUp.Add(this, onTurn);
    events.OnStartNewRound.Add(this, disable);
    // No turn follows a hand's last one.
    events.OnFinishRound.Add(this, disable);
    events.OnFinishGame.Add(this, disable);
    events.OnTieRound.Add(this, disable);
}

}  // namespace EuchreGame
