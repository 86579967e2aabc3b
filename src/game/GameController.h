// Runs the games of the game scene, and takes the decisions of the prompts and the seats.
#pragma once

#include <memory>

#include "core/utilities/SceneSingleton.h"
#include "game/hooks/ITableHooks.h"
#include "rules/configs/GameAssets.h"
#include "rules/match/IPlayerController.h"
#include "rules/rounds/Bidding.h"

namespace EuchreGame {

class EuchreFsm;

class GameController : public SceneSingleton<GameController> {
public:
    explicit GameController(const GameAssets& assets);

    /// That of the current game. Throws InvalidOperation before the first.
    EuchreFsm& Fsm() const;

    /// The scene's first game: resumes the stored one if that is in progress.
    void StartNewGameFromGdpr();
    /// Never resumes.
    void StartNewGame(bool fromNewGamePopup);

    /// Has the table show the deal, and opens the bidding when that has had its time.
    void ShuffleCardsAndMoveToBiddingState(DealAnimationInfo animationInfo, bool playWholeAnimation);
    /// Always shows them, whatever `state` says.
    void ShowHandCardSprites(bool state);
    /// Deals the next hand after a pause. A second call starts the pause again.
    void StartNewRoundFromFinishRound();
    void StartNewRoundFromTie() { StartNewRoundFromFinishRound(); }

    void ExecuteBidDecision(BidDecisionType bidDecision, bool isGoingAlone, int playerId);
    void ExecuteTrumpDecision(TrumpDecisionType trumpDecision, bool isGoingAlone, int playerId);
    void DiscardCard(Rank rank, Suit suit, int playerId);
    void PlayCard(Suit suit, Rank rank, int playerId);
    int GetUserId() const;

    /// For developers: ends the game in progress, if there is one, as a win or a loss of the user's team.
    void FinishGame(bool isWin);

    const std::shared_ptr<Configurations> configurations;
    AnimationSpeedConfiguration AnimationConfiguration;
    GameplayConfiguration GameplayConfigs;
    /// Draws each seat's place in the order of play.
    bool DebugMode = false;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnOverlay() override;

private:
    Task<> StartWhenAllowed();
    void StartGame(bool attemptToLoad, bool fromNewGamePopup);
    void InterruptGame();
    void LoadAndCreateNewGame(bool attemptToLoad);
    void StartRunningStateMachine();

    Task<> ShuffleNewRound(DealAnimationInfo animationInfo, bool playWholeAnimation);
    Task<> StartNewRound();

    /// Components of this object, in seat order.
    PlayerList _players;
    std::shared_ptr<EuchreFsm> _fsm;
};

}  // namespace EuchreGame
