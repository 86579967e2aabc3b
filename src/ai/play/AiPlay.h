// How each level picks the card to play: a strategy scores the playable cards, and the best one goes.
#pragma once

#include "ai/play/IAiStrategy.h"
#include "ai/play/PlayStateAnalysis.h"

namespace EuchreGame::Ai {

namespace AiHardPlay {

Card GetCardToPlay(const PlayStateAnalysis& analysis);
/// Chosen afresh for every card, so the attack may change its aim during a deal.
const IAiStrategy& GetStrategyForPlayer(const PlayStateAnalysis& analysis);
/// From 0 to 5, judged by the cards that are playable now.
float GetWinAllChanceScore(const PlayStateAnalysis& analysis);

}  // namespace AiHardPlay

namespace AiNormalPlay {
Card GetCardToPlay(const PlayStateAnalysis& analysis);
}

namespace AiEasyPlay {
Card GetCardToPlay(const PlayStateAnalysis& analysis);
}

}  // namespace EuchreGame::Ai
