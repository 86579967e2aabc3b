// The user's results across all games, and the fractions that the statistics menu shows.
#pragma once

#include <cstdint>
#include <string>

#include "base/Describe.h"

namespace EuchreGame::Statistics {

struct StatisticsData {
    int TotalGames() const { return gamesWin + gamesLoss; }
    int TotalRounds() const { return roundsWin + roundsLoss; }
    int TotalTricks() const { return tricksWin + tricksLoss; }
    int TotalTrumpCalls() const { return trumpCallsWin + trumpCallsLoss; }
    int TotalLoners() const { return lonersWin + lonersLoss; }
    int TotalEuchres() const { return euchresWin + euchresLoss; }
    int Total4Tricks() const { return tricks4Win + tricks4Loss; }
    int Total5Tricks() const { return tricks5Win + tricks5Loss; }

    std::string ToString() const;

    /// Every count lies within a lifetime of play: one beyond it takes its default on reading.
    static bool Accepts(const FieldNote& note, std::int64_t count);

    int version = 1;
    /// Seconds of play.
    std::uint64_t time = 0;
    int gamesWin = 0;
    int gamesLoss = 0;
    /// The longest runs of games, and the current ones.
    int streakWin = 0;
    int streakLoss = 0;
    int streakCurrentWin = 0;
    int streakCurrentLoss = 0;
    /// Hands won and lost. The hand that ends a game counts in no hand counter, though its tricks count.
    int roundsWin = 0;
    int roundsLoss = 0;
    int tricksWin = 0;
    int tricksLoss = 0;
    /// Hands in which the user made trump, and in which the user went alone.
    int trumpCallsWin = 0;
    int trumpCallsLoss = 0;
    int lonersWin = 0;
    int lonersLoss = 0;
    /// Hands whose winners took exactly three tricks, four, and all five.
    int euchresWin = 0;
    int euchresLoss = 0;
    int tricks4Win = 0;
    int tricks4Loss = 0;
    int tricks5Win = 0;
    int tricks5Loss = 0;
};
BOOST_DESCRIBE_STRUCT(StatisticsData, (),
                      (version, time, gamesWin, gamesLoss, streakWin, streakLoss, streakCurrentWin, streakCurrentLoss,
                       roundsWin, roundsLoss, tricksWin, tricksLoss, trumpCallsWin, trumpCallsLoss, lonersWin,
                       lonersLoss, euchresWin, euchresLoss, tricks4Win, tricks4Loss, tricks5Win, tricks5Loss))

/// Each is a fraction from 0 to 1 of won plus lost, and not a number while both are 0.
namespace StatisticsDataHelper {

float GetGamesWinPercentage(const StatisticsData& data);
float GetGamesLossPercentage(const StatisticsData& data);
float GetHandsWinPercentage(const StatisticsData& data);
float GetHandsLossPercentage(const StatisticsData& data);
float GetTricksWinPercentage(const StatisticsData& data);
float GetTricksLossPercentage(const StatisticsData& data);
float GetTricks4WinPercentage(const StatisticsData& data);
float GetTricks4LossPercentage(const StatisticsData& data);
float GetTricks5WinPercentage(const StatisticsData& data);
float GetTricks5LossPercentage(const StatisticsData& data);
float GetEuchresWinPercentage(const StatisticsData& data);
float GetEuchresLossPercentage(const StatisticsData& data);
float GetTrumpCallsWinPercentage(const StatisticsData& data);
float GetTrumpCallsLossPercentage(const StatisticsData& data);
float GetLonersWinPercentage(const StatisticsData& data);
float GetLonersLossPercentage(const StatisticsData& data);

}  // namespace StatisticsDataHelper
}  // namespace EuchreGame::Statistics
