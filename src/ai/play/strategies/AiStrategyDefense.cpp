/*
 * Scores the cards of a hand that plays against the bidders. A lead first tries AdvancedOpen,
 * which reports whether it has settled the matter; if not, the first trick goes to LeadFirstTrick
 * and later ones to the shared side suit lead. The private overrides answer the third-seat code of
 * AiStrategyHard, and a lone bidder gets a lead routine of its own.
 */
#include "ai/play/strategies/AiStrategyDefense.h"

#include "ai/cards/AiUtils.h"
#include "ai/play/AiPlayScore.h"
#include "ai/play/PlayStateAnalysis.h"

namespace EuchreGame::Ai {

using namespace AiPlayScore;
using namespace AiUtils;

namespace {

/// Draws the bidders' trumps to make side Aces good. Tells whether the hand is strong enough for that.
bool AdvancedOpen(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    // The first-trick cases that return false add no points, which the caller relies on, since it
    // then scores the same cards by another routine.
    const int aces = analysis.OffSuitAces.Size();
    if (aces == 0) return false;
    if (analysis.TrickCount == 2) return GivePointsToFirstOf(rankedCards, analysis.TrumpBosses);
    if (analysis.TrickCount != 1) return false;

    const Suit trump = analysis.TrumpSuit;
    const auto right = GetRightBower(analysis.TrumpCards, trump);
    const auto left = GetLeftBower(analysis.TrumpCards, trump);
    if (right && left) {
        RankedCard::AddPoints1(10, *right, rankedCards);
    } else if (left && aces >= 2 && analysis.TrumpCards.HasRank(Rank::Ace)) {
        RankedCard::AddPoints1(10, *left, rankedCards);
    } else if (right && aces >= 2 && analysis.TrumpCards.Size() >= 2) {
        // The right bower is held back and a lower trump is led. With the right, the Nine of trump
        // and two side Aces, the right loses 10 in Points1 and the Nine gains in Points2.
        RankedCard::AddPoints1(-10, *right, rankedCards);
        for (auto& entry : rankedCards) {
            if (entry.Card != *right) entry.Points2 += GetTrumpScoreLowToHigh(entry.Card, trump);
        }
    } else {
        return false;
    }
    return true;
}

void LeadFirstTrick(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    // The next suit and a suit that was turned down are a card short, so they are trumped sooner.
    const auto safeAces = analysis.OffSuitSingletonAces.Where(
        [&](const Card& ace) { return ace.Suit != analysis.NextSuit && ace.Suit != analysis.CandidateTrumpCard.Suit; });
    // Each call both scores and reports, so the Ace-x cards get points only if no safe singleton
    // Ace did.
    if (GivePointsToFirstOf(rankedCards, safeAces) ||
        GivePointsToFirstOf(rankedCards, analysis.OffSuitAceXCombinations))
        return;

    for (auto& entry : Among(rankedCards, analysis.OffSuitCards)) {
        // An Ace that gets here was passed over above, so it earns nothing. Of a King and a Nine
        // in one suit, both get the same points for shortness and LowRank then favours the Nine.
        if (entry.Card.Rank == Rank::Ace) continue;
        entry.Points1 += Shortness(analysis.CardsBySuit[entry.Card.Suit].Size());
        entry.Points2 += LowRank(entry.Card);
    }
}

}  // namespace

void AiStrategyDefense::GivePointsAsLeader(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const {
    if (AdvancedOpen(analysis, rankedCards)) return;
    if (analysis.TrickCount == 1) return LeadFirstTrick(analysis, rankedCards);
    GivePointsToSideSuitLead(analysis, rankedCards);
}

void AiStrategyDefense::OvertrumpUnderThreat(const PlayStateAnalysis& analysis, RankedCards& rankedCards,
                                             const CardGroup& overtrumps) const {
    // If a rival trumps with the Nine and this hand holds the Ten and the right bower, the Ten is
    // favoured and the right is saved.
    if (HasRightBower(overtrumps, analysis.TrumpSuit)) {
        return GivePointsToLowestTrump(rankedCards, overtrumps, analysis.TrumpSuit);
    }
    GivePointsForBossOrHighestTrump(analysis, rankedCards);
}

void AiStrategyDefense::SupportPartnersTrump(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const {
    GivePointsForBossOrLowestTrump(analysis, rankedCards);
}

void AiStrategyDefense::ContestSideSuit(const PlayStateAnalysis& analysis, RankedCards& rankedCards,
                                        const CardGroup& higherCards) const {
    for (auto& entry : rankedCards) {
        // The three scores add up. Over a rival's Queen, an Ace that is boss scores in all three
        // fields, a King that is not boss in Points2 and Points3, and a lower card in Points3
        // alone.
        if (analysis.BossCardsNotTrump.Has(entry.Card)) entry.Points1 += HighRank(entry.Card);
        if (higherCards.Has(entry.Card)) entry.Points2 += HighRank(entry.Card);
        entry.Points3 += LowRank(entry.Card);
    }
}

void AiStrategyDefendAgainstAlone::GivePointsAsLeader(const PlayStateAnalysis& analysis,
                                                      RankedCards& rankedCards) const {
    if (analysis.OffSuitCards.IsEmpty()) return GivePointsForBossOrLowestTrump(analysis, rankedCards);

    for (auto& entry : Among(rankedCards, analysis.OffSuitCards)) {
        if (entry.Card.Rank == Rank::Ace) entry.Points1 -= 10;
        // The count itself is the score, so a suit of three gives each of its cards 3 and a
        // singleton gets 1, the reverse of the first-trick lead, which rewards shortness.
        entry.Points2 += static_cast<float>(analysis.PlayableCards.GetAmountOfCardsOfSuit(entry.Card.Suit));
        entry.Points3 += LowRank(entry.Card);
    }
}

}  // namespace EuchreGame::Ai
