// One seat: takes the state machine's questions to its computer player or to the user.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "rules/match/IGame.h"
#include "rules/match/IPlayerController.h"

namespace EuchreGame {

namespace Ai {
class AiBase;
}

class PlayerController final : public Component, public IPlayerController {
public:
    static constexpr double DelayUntilBid = 0.7;
    static constexpr double DelayUntilPlayCard = 0.7;
    static constexpr double DelayUntilDecideTrump = 0.8;
    static constexpr double DelayUntilDiscard = 1.5;

    PlayerController();
    ~PlayerController() override;

    /// Throws InvalidOperation before the first game.
    const IGame& Game() const;
    const Configurations::PlayerProfile& Profile() const override { return Game().Configs().GetProfile(_seat); }
    int Id() const override { return _id; }
    EuchreGame::Seat Seat() const override { return _seat; }
    TeamType Team() const override { return _team; }
    int OrderOfPlayerInThisTurn() const override { return _order; }
    void SetOrderOfPlayerInThisTurn(int order) override { _order = order; }
    bool HasPlayed() const override;

    EuchreGame::PlayerType PlayerType() const override { return Profile().PlayerType; }
    bool IsAi() const { return PlayerType() == PlayerType::Ai; }
    /// The level of its computer player: the profile's, as it was when the game began.
    EuchreGame::AiType AiType() const { return _aiType; }

    void Initialize(const IGame& game, int playerId, EuchreGame::Seat seat) override;
    void InjectTeam(TeamType team) override { _team = team; }

    void AskForBidDecision() override { StartRoutine(ExecuteBidRoutine()); }
    void AskToPlayCard() override { StartRoutine(PlayCardRoutine()); }
    void AskForTrumpDecision() override { StartRoutine(ExecuteTrumpDecisionRoutine()); }
    void AskForDiscardDecision() override { StartRoutine(ExecuteDiscardRoutine()); }

    std::string ToString() const;

protected:
    void OnStart() override;

private:
    Task<> ExecuteBidRoutine();
    Task<> ExecuteTrumpDecisionRoutine();
    Task<> ExecuteDiscardRoutine();
    Task<> PlayCardRoutine();

    bool IsDealer() const;
    bool IsDealerPartner() const;
    TrumpDecisionType ForceChooseRandomTrumpForAI() const;

    /// The game's state machine keeps it alive until the next one is seated.
    const IGame* _game = nullptr;
    std::unique_ptr<Ai::AiBase> _ai;
    EuchreGame::AiType _aiType = AiType::AiHard;
    int _id = 0;
    EuchreGame::Seat _seat = Seat::Bottom;
    TeamType _team = TeamType::Us;
    int _order = 0;
};

}  // namespace EuchreGame
