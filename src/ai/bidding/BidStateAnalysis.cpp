/*
 * Copies what a bid depends on out of the running game into plain values. The result is a snapshot
 * that does not follow later changes in score or turn.
 */
#include "ai/bidding/BidStateAnalysis.h"

#include "rules/match/IGame.h"

namespace EuchreGame::Ai {

// The round must already have an up card, because the candidate is dereferenced without a test.
BidStateAnalysis::BidStateAnalysis(const IGame& game, const IPlayerController& controller, bool isTrumpDecision)
    : TablePosition(controller.OrderOfPlayerInThisTurn()),
      IsHumanPartner(controller.Seat() == Seat::Top),
      MyTeamScore(game.GetScore(controller.Team())),
      RivalTeamScore(game.GetScore(TeamTypeHelper::GetOppositeTeam(controller.Team()))),
      CandidateTrump(*game.CurrentRound().TrumpInfo.Candidate()),
      IsCanadianLonerRuleActive(game.Configs().CanadianLoner),
      IsStickTheDealerRuleActive(game.Configs().StickToTheDealer),
      IsTrumpDecision(isTrumpDecision) {}

}  // namespace EuchreGame::Ai
