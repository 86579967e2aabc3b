// The scores and the scoring steps that the play strategies share.
#pragma once

#include "ai/cards/CardGroup.h"
#include "ai/play/RankedCard.h"

namespace EuchreGame::Ai {

struct PlayStateAnalysis;

namespace AiPlayScore {

/// 9 for a Nine up to 14 for an Ace.
float HighRank(const Card& card);
/// 6 for a Nine down to 1 for an Ace.
float LowRank(const Card& card);
/// The fewer cards a suit has, the more points.
float Shortness(int cardsOfSuit);

/// 9 for the Nine up to 16 for the right bower.
float GetTrumpScoreHighToLow(const Card& trumpCard, Suit trumpSuit);
/// 16 for the Nine down to 9 for the right bower.
float GetTrumpScoreLowToHigh(const Card& trumpCard, Suit trumpSuit);

/// Of the seat's playable trumps.
void GivePointsToHighestTrump(const PlayStateAnalysis& analysis, RankedCards& rankedCards);
void GivePointsToLowestTrump(const PlayStateAnalysis& analysis, RankedCards& rankedCards);
void GivePointsForBossOrHighestTrump(const PlayStateAnalysis& analysis, RankedCards& rankedCards);
void GivePointsForBossOrLowestTrump(const PlayStateAnalysis& analysis, RankedCards& rankedCards);
void GivePointsForHighestNonBossOrBossTrump(const PlayStateAnalysis& analysis, RankedCards& rankedCards);

/// Of the given trumps.
void GivePointsToHighestTrump(RankedCards& rankedCards, const CardGroup& trumpCards, Suit trumpSuit);
void GivePointsToLowestTrump(RankedCards& rankedCards, const CardGroup& trumpCards, Suit trumpSuit);

/// By rank alone, trump or not.
void GivePointsToLowestRank(RankedCards& rankedCards);

/// Favours the first entry that is one of `wanted`, and tells whether there is one.
bool GivePointsToFirstOf(RankedCards& rankedCards, const CardGroup& wanted);

/// For throwing a card away: a short suit, then one that a rival would trump, then a low rank.
void GivePointsGeneralSlough(const PlayStateAnalysis& analysis, RankedCards& rankedCards);

/// For taking a side suit's trick from a rival as cheaply as possible, or sloughing when no trump is high enough.
void GivePointsToCheapestRuff(const PlayStateAnalysis& analysis, RankedCards& rankedCards);

/// For a lead that leaves trump alone while it can: a singleton Ace, then a boss, then low from a short suit.
void GivePointsToSideSuitLead(const PlayStateAnalysis& analysis, RankedCards& rankedCards);

}  // namespace AiPlayScore
}  // namespace EuchreGame::Ai
