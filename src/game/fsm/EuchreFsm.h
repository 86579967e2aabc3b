// The state machine that drives one game.
#pragma once

#include <string_view>

#include "game/fsm/BaseStateMachine.h"
#include "rules/match/Game.h"

namespace EuchreGame {

/// An answer runs all that follows from it, up to the next question, before it returns. It goes straight to its state,
/// whichever is on top: that state's own checks are the only guard.
class EuchreFsm final : public BaseStateMachine {
public:
    // The states' ids are part of a stored game and must not change.
    static constexpr std::string_view StartGameDataCacheName = "StartGameState";
    static constexpr std::string_view RoundStateDataCacheName = "RoundState";
    static constexpr std::string_view BiddingStateDataCacheName = "BiddingState";
    static constexpr std::string_view TrumpDecisionDataCacheName = "TrumpDecisionState";
    static constexpr std::string_view TrickStateDataCacheName = "TrickState";
    static constexpr std::string_view TurnStateDataCacheName = "TurnState";

    explicit EuchreFsm(GamePtr game);

    IState& GetState(std::string_view stateId) const;
    /// Starts a new game, or enters again the state that a stored one was in.
    void StartOrLoadGame();

    void ExecuteBidDecision(BidDecisionType decision, bool isGoingAlone, int playerId);
    void ExecuteTrumpDecision(TrumpDecisionType decision, bool isGoingAlone, int playerId);
    void ExecuteDiscardCardFromHand(Rank rank, Suit suit, int playerId);
    void ExecutePlayCardFromHand(Suit suit, Rank rank, int playerId);

private:
    void OnBeforeInitialize() override;

    GamePtr _gameData;
};

}  // namespace EuchreGame
