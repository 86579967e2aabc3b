// The game's constant numbers, and the points that a hand is worth.
#pragma once

namespace EuchreGame::Rules {

inline constexpr int Version = 1;
inline constexpr int PlayersAmount = 4;
inline constexpr int DeckAmount = 24;
inline constexpr int CardsHandAmount = 5;
inline constexpr int TeamsAmount = 2;
inline constexpr int SuitAmount = 4;
inline constexpr int RankAmount = 6;
inline constexpr int TotalDistributedCards = 20;
/// What is left after the deal and the up card.
inline constexpr int TotalSparingCards = 3;
inline constexpr int MaxScore = 10;

constexpr bool IsIn3Or4RangeInclusive(int n) {
    return n == 3 || n == 4;
}

constexpr int GetScoreForBidderTeam(int tricks, bool isAlone) {
    if (tricks == CardsHandAmount) return isAlone ? 4 : 2;
    return IsIn3Or4RangeInclusive(tricks) ? 1 : 0;
}

/// A euchre is worth the same whether or not the bidder was alone.
constexpr int GetScoreForDefenderTeam(int bidderTricks, bool /*isAlone*/) {
    return bidderTricks < 3 ? 2 : 0;
}

}  // namespace EuchreGame::Rules
