/*
 * Wires the six states to one game, starts or resumes it, and hands the players' answers to the
 * state that deals with them. Once the first state is pushed, the states push one another. An
 * answer goes to its state by type, whether or not that state is on top, so BiddingState checks
 * the turn and the player itself.
 */
#include "game/fsm/EuchreFsm.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "game/fsm/BiddingState.h"
#include "game/fsm/RoundState.h"
#include "game/fsm/StartGameState.h"
#include "game/fsm/TrickState.h"
#include "game/fsm/TrumpDecisionState.h"
#include "game/fsm/TurnState.h"

namespace EuchreGame {

// The game must not be null, as Initialize dereferences it to build the states. Calling Initialize
// here reaches this class's OnBeforeInitialize; from the base constructor it would not.
EuchreFsm::EuchreFsm(GamePtr game) : _gameData(std::move(game)) {
    Initialize();
}

void EuchreFsm::OnBeforeInitialize() {
    // These ids are kept in the stored game and compared by FindDamage, so changing one stops
    // records that hold the old id from resuming.
    RegisterState(std::make_unique<StartGameState>(*_gameData, *this, StartGameDataCacheName));
    RegisterState(std::make_unique<BiddingState>(*_gameData, *this, BiddingStateDataCacheName));
    RegisterState(std::make_unique<TrumpDecisionState>(*_gameData, *this, TrumpDecisionDataCacheName));
    RegisterState(std::make_unique<RoundState>(*_gameData, *this, RoundStateDataCacheName));
    RegisterState(std::make_unique<TrickState>(*_gameData, *this, TrickStateDataCacheName));
    RegisterState(std::make_unique<TurnState>(*_gameData, *this, TurnStateDataCacheName));
}

IState& EuchreFsm::GetState(std::string_view stateId) const {
    for (const auto& state : Registry()) {
        if (state->Id() == stateId) return *state;
    }
    throw std::invalid_argument("Wrong state id name: " + std::string(stateId));
}

void EuchreFsm::StartOrLoadGame() {
    if (!_gameData->IsGameInProgress()) return PushState<StartGameState>();
    // Looked up before the load event, so that an unknown id throws before any listener is told of
    // the game.
    IState& stored = GetState(_gameData->CurrentStateId().value_or(""));
    EuchreGameEvents::Instance()->LoadGame(*_gameData);
    // Entering the state resumes it. The states that lay beneath it when the game was saved are
    // not pushed again.
    PushState(stored);
}

void EuchreFsm::ExecuteBidDecision(BidDecisionType decision, bool isGoingAlone, int playerId) {
    Registered<BiddingState>().ExecuteBidDecision(decision, isGoingAlone, playerId);
}

void EuchreFsm::ExecuteTrumpDecision(TrumpDecisionType decision, bool isGoingAlone, int playerId) {
    Registered<TrumpDecisionState>().ExecuteTrumpDecision(decision, isGoingAlone, playerId);
}

void EuchreFsm::ExecuteDiscardCardFromHand(Rank rank, Suit suit, int playerId) {
    Registered<BiddingState>().DiscardCardFromHand(rank, suit, playerId);
}

void EuchreFsm::ExecutePlayCardFromHand(Suit suit, Rank rank, int playerId) {
    Registered<TurnState>().ExecutePlayCardFromHand(suit, rank, playerId);
}

}  // namespace EuchreGame
