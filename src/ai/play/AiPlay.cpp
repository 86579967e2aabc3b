/*
 * Picks the card for a seat: a single playable card goes at once, otherwise a strategy adds points
 * for the seat's position in the trick and the first entry after sorting is played. The levels
 * share this path and differ only in the strategy they pass in. The hard level picks among four,
 * by team, by whether the bidder is alone and by the march score.
 */
#include "ai/play/AiPlay.h"

#include "ai/cards/MarchScore.h"
#include "ai/play/strategies/AiStrategyAttack.h"
#include "ai/play/strategies/AiStrategyDefense.h"
#include "ai/play/strategies/AiStrategyEasy.h"
#include "ai/play/strategies/AiStrategyNormal.h"

namespace EuchreGame::Ai {
namespace {

template <class Strategy>
const IAiStrategy& Shared() {
    // One constant instance for each strategy type, so the returned reference stays valid after
    // the call.
    static constexpr Strategy Instance;
    return Instance;
}

Card ChooseCard(const PlayStateAnalysis& analysis, const IAiStrategy& strategy) {
    if (analysis.PlayableCards.Size() == 1) return analysis.PlayableCards.First();

    auto rankedCards = CreateRankedCardsList(analysis.PlayableCards);
    if (analysis.IsFirstPlayer) {
        strategy.GivePointsAsLeader(analysis, rankedCards);
    } else if (analysis.IsSecondPlayer) {
        strategy.GivePointsAsSecond(analysis, rankedCards);
    } else if (analysis.IsThirdPlayer) {
        strategy.GivePointsAsThird(analysis, rankedCards);
    } else if (analysis.IsLastPlayer) {
        strategy.GivePointsAsLast(analysis, rankedCards);
    }
    // If no position flag is set, all points stay 0 and the first playable card in hand order
    // wins.
    SortRankedCards(rankedCards);
    return rankedCards.at(0).Card;
}

}  // namespace

Card AiHardPlay::GetCardToPlay(const PlayStateAnalysis& analysis) {
    return ChooseCard(analysis, GetStrategyForPlayer(analysis));
}

const IAiStrategy& AiHardPlay::GetStrategyForPlayer(const PlayStateAnalysis& analysis) {
    if (!analysis.IsAttacking()) {
        return analysis.IsBidderAlone ? Shared<AiStrategyDefendAgainstAlone>() : Shared<AiStrategyDefense>();
    }
    // A lone bidder goes for all whatever the score, which is then not even computed.
    const bool goesForAll = analysis.IsBidderAlone || GetWinAllChanceScore(analysis) > 0;
    return goesForAll ? Shared<AiStrategyAttackWinAll>() : Shared<AiStrategyAttack>();
}

float AiHardPlay::GetWinAllChanceScore(const PlayStateAnalysis& analysis) {
    // Without a playable trump, as when a side suit must be followed, the score is 0.
    return GetMarchScore(analysis.PlayableCards, analysis.TrumpSuit, analysis.TrumpBosses.Size(),
                         analysis.OffSuitSingletonAces.Size());
}

Card AiNormalPlay::GetCardToPlay(const PlayStateAnalysis& analysis) {
    return ChooseCard(analysis, Shared<AiStrategyNormal>());
}

Card AiEasyPlay::GetCardToPlay(const PlayStateAnalysis& analysis) {
    return ChooseCard(analysis, Shared<AiStrategyEasy>());
}

}  // namespace EuchreGame::Ai
