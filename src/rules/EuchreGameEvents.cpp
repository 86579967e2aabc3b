/*
 * Closes a game in a fixed order: analytics first, then the state change, then the event.
 */
#include "rules/EuchreGameEvents.h"

#include "rules/hooks/IGameAnalytics.h"
#include "rules/hooks/Wiring.h"
#include "rules/match/Game.h"

namespace EuchreGame {

void EuchreGameEvents::FinishGame(Game& game) {
    const bool isLost = game.GetWinnerTeam() == TeamType::Them;
    const int score = game.GetScore(TeamType::Us);
    IGameAnalytics& analytics = Wired<IGameAnalytics>();
    analytics.SendGameEventTessora(score, GameEvent::Finish);
    analytics.SendGameEventTessora(score, isLost ? GameEvent::Lose : GameEvent::Win);

    // Cleared before the event is raised, so that handlers already see a game that is over.
    game.SetIsGameInProgress(false);
    OnFinishGame.Raise(game);
}

}  // namespace EuchreGame
