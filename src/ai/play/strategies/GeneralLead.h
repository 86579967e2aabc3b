// The attack's lead wherever no rule for a particular trick applies.
#pragma once

#include "ai/play/RankedCard.h"

namespace EuchreGame::Ai {

struct PlayStateAnalysis;

/// Draws trump with a boss; without one, cashes a side boss or leads a suit that the partner can trump.
void GivePointsGeneralLead(const PlayStateAnalysis& analysis, RankedCards& rankedCards);

}  // namespace EuchreGame::Ai
