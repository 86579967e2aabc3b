// What the six states of a game share.
#pragma once

#include <string_view>

#include "game/fsm/BaseStateMachine.h"
#include "rules/EuchreGameEvents.h"
#include "rules/match/Game.h"

namespace EuchreGame {

/// A state holds nothing of its own: all is in the game, so entering the state again resumes it.
class BaseState : public IState {
public:
    BaseState(EuchreGame::Game& game, BaseStateMachine& fsm, std::string_view id) : Game(game), Fsm(fsm), _id(id) {}

    std::string_view Id() const override { return _id; }

protected:
    static EuchreGameEvents& Events() { return *EuchreGameEvents::Instance(); }
    IPlayerController& CurrentPlayer() const { return Game.MutablePlayer(Game.DealerLogic().CurrentSeat); }

    /// Leaves the breadcrumb, and notes this state as the one to resume.
    void NoteEntry(std::string_view breadcrumb);
    void RequireGameInProgress() const;
    /// Requires the game to be in progress too.
    void RequireTurnInProgress() const;

    /// Puts a card out of play.
    void Discard(const ConstCardPtr& card, bool playSound = true);
    /// The current seat plays alone, and its partner's cards leave.
    void GoAlone();

    EuchreGame::Game& Game;
    BaseStateMachine& Fsm;

private:
    std::string_view _id;
};

}  // namespace EuchreGame
