// How likely some cards are to take all five tricks: the judgement behind a lone bid and behind playing for a march.
#pragma once

#include "ai/cards/CardGroup.h"

namespace EuchreGame::Ai {

/// From 0, for no chance, to 5. `bosses` counts the boss trumps among the cards, and `trustedAces` the side Aces that
/// the caller expects to win a trick.
float GetMarchScore(const CardGroup& cards, Suit trumpSuit, int bosses, int trustedAces);

}  // namespace EuchreGame::Ai
