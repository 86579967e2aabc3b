/*
 * Reads results from the side of the user, who sits at the bottom, and changes nothing.
 */
#include "game/statistics/GameStatisticsHelper.h"

namespace EuchreGame::Statistics::GameStatisticsHelper {

bool IsUserTeamWinner(const Trick& trick) {
    return trick.GetWinnerTeam() != TeamType::Them;
}

bool IsUserTeamWinner(const IGame& game) {
    return game.GetWinnerTeam() != TeamType::Them;
}

bool IsLastRoundWin(const IGame& game) {
    // Needs a decided winner: an empty one is also unequal to `Them`, and would count as a win.
    return game.CurrentRound().Winner != TeamType::Them;
}

bool IsLastRoundTrickAmountWin(const IGame& game, int amount) {
    const Round& round = game.CurrentRound();
    return round.Winner && round.GetTrickAmountForTeam(*round.Winner) == amount;
}

bool IsOrderUpByUser(const IGame& game) {
    const BidInfo& bid = game.GetBid(Seat::Bottom);
    return bid.BidDecision == BidDecisionType::OrderUp ||
           (bid.TrumpDecision && bid.TrumpDecision != TrumpDecisionType::Pass);
}

bool IsLoneByUser(const IGame& game) {
    return game.GetBid(Seat::Bottom).IsAlone;
}

}  // namespace EuchreGame::Statistics::GameStatisticsHelper
