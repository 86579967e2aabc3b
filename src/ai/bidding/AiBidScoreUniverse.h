// The card-point count: all that the normal level bids by, and a second opinion for the hard level.
#pragma once

#include "ai/bidding/BidStateAnalysis.h"
#include "ai/cards/CardGroup.h"

namespace EuchreGame::Ai::AiBidScoreUniverse {

float GetCardScore(const CardGroup& hand, Suit trumpSuit);
float GetTablePositionScore(int tablePosition);

/// In either bidding round.
bool ShouldOrderUp(const BidStateAnalysis& analysis, const CardGroup& hand, Suit trumpSuit);
bool ShouldGoAlone(const CardGroup& hand, Suit trumpSuit, int playerTeamScore);

}  // namespace EuchreGame::Ai::AiBidScoreUniverse
