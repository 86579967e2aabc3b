/*
 * Turns the counters into fractions for the menu and into text. Each pair of functions divides its
 * won or lost counter by the sum of both, so the two fractions add up to 1 once anything has been
 * counted. One helper does the division for all of them, and so settles the empty case in one
 * place.
 */
#include "game/statistics/StatisticsData.h"

#include <limits>
#include <string_view>

#include "base/text/Format.h"
#include "game/data/StoredRecord.h"

namespace EuchreGame::Statistics {
namespace {

// Nothing counted gives NaN, which callers have to test for with `std::isnan`, since it equals
// nothing, itself included. The casts keep the division from dropping its fraction: 3 of 4 gives
// 0.75, not 0.
float Fraction(int count, int total) {
    return total == 0 ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(count) / static_cast<float>(total);
}

std::string PairText(std::string_view name, std::string_view totalName, int win, int loss) {
    // The placeholders do not follow the order of the parameters: the total's name is {3}. Three
    // wins and one loss of "Games" give the lines "Games Win: 3", "Games Loss: 1" and "Total
    // Games: 4".
    return Format("\n{0} Win: {1}\n{0} Loss: {2}\nTotal {3}: {4}", name, win, loss, totalName, win + loss);
}

}  // namespace

bool StatisticsData::Accepts(const FieldNote& /*note*/, std::int64_t count) {
    // The field is not looked at, so one limit holds for every count passed in.
    return IsSoundCount(count);
}

std::string StatisticsData::ToString() const {
    // Every part begins with its own line break, so the parts join without separators and the text
    // opens with an empty line.
    std::string text = Format("\nVersion: {0}\nTime: {1}", version, time);
    text += PairText("Games", "Games", gamesWin, gamesLoss);
    text += Format("\nStreak Win: {0}\nStreak Loss: {1}", streakWin, streakLoss);
    text += Format("\nStreak Win Current: {0}\nStreak Loss Current: {1}", streakCurrentWin, streakCurrentLoss);
    text += PairText("Hands", "Hands", roundsWin, roundsLoss);
    text += PairText("Tricks", "Tricks", tricksWin, tricksLoss);
    text += PairText("Trump Calls", "Trump Calls", trumpCallsWin, trumpCallsLoss);
    text += PairText("Loners", "Loners", lonersWin, lonersLoss);
    text += PairText("Euchres", "Euchres", euchresWin, euchresLoss);
    text += PairText("Tricks4", "4 Tricks", tricks4Win, tricks4Loss);
    return text + PairText("Tricks5", "5 Tricks", tricks5Win, tricks5Loss);
}

namespace StatisticsDataHelper {

float GetGamesWinPercentage(const StatisticsData& data) {
    return Fraction(data.gamesWin, data.TotalGames());
}
float GetGamesLossPercentage(const StatisticsData& data) {
    return Fraction(data.gamesLoss, data.TotalGames());
}

// The menu's hands are the counters named rounds.
float GetHandsWinPercentage(const StatisticsData& data) {
    return Fraction(data.roundsWin, data.TotalRounds());
}
float GetHandsLossPercentage(const StatisticsData& data) {
    return Fraction(data.roundsLoss, data.TotalRounds());
}

float GetTricksWinPercentage(const StatisticsData& data) {
    return Fraction(data.tricksWin, data.TotalTricks());
}
float GetTricksLossPercentage(const StatisticsData& data) {
    return Fraction(data.tricksLoss, data.TotalTricks());
}

// A share of the hands whose winners took exactly four tricks, not of all hands: 2 won and 6 lost
// give 0.25, however many others were played.
float GetTricks4WinPercentage(const StatisticsData& data) {
    return Fraction(data.tricks4Win, data.Total4Tricks());
}
float GetTricks4LossPercentage(const StatisticsData& data) {
    return Fraction(data.tricks4Loss, data.Total4Tricks());
}

float GetTricks5WinPercentage(const StatisticsData& data) {
    return Fraction(data.tricks5Win, data.Total5Tricks());
}
float GetTricks5LossPercentage(const StatisticsData& data) {
    return Fraction(data.tricks5Loss, data.Total5Tricks());
}

float GetEuchresWinPercentage(const StatisticsData& data) {
    return Fraction(data.euchresWin, data.TotalEuchres());
}
float GetEuchresLossPercentage(const StatisticsData& data) {
    return Fraction(data.euchresLoss, data.TotalEuchres());
}

// Only hands in which the user made trump are in the total, so this tells how often those calls
// paid off.
float GetTrumpCallsWinPercentage(const StatisticsData& data) {
    return Fraction(data.trumpCallsWin, data.TotalTrumpCalls());
}
float GetTrumpCallsLossPercentage(const StatisticsData& data) {
    return Fraction(data.trumpCallsLoss, data.TotalTrumpCalls());
}

float GetLonersWinPercentage(const StatisticsData& data) {
    return Fraction(data.lonersWin, data.TotalLoners());
}
float GetLonersLossPercentage(const StatisticsData& data) {
    return Fraction(data.lonersLoss, data.TotalLoners());
}

}  // namespace StatisticsDataHelper
}  // namespace EuchreGame::Statistics
