// The questions that decide which counters a finished trick, hand or game feeds.
#pragma once

#include "rules/match/IGame.h"

namespace EuchreGame::Statistics::GameStatisticsHelper {

bool IsUserTeamWinner(const Trick& trick);
bool IsUserTeamWinner(const IGame& game);

bool IsLastRoundWin(const IGame& game);
/// The winners of the current round, whoever they are, took exactly that many tricks.
bool IsLastRoundTrickAmountWin(const IGame& game, int amount);
/// The user made trump, in either bidding round.
bool IsOrderUpByUser(const IGame& game);
bool IsLoneByUser(const IGame& game);

}  // namespace EuchreGame::Statistics::GameStatisticsHelper
