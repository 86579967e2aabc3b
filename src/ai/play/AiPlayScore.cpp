/*
 * Turns ranks, trump strength and suit length into points on the entries of a ranked list. The
 * steps add to or subtract from what is there, so a strategy can run several on one list and their
 * points pile up. Where a step covers only some cards, the others keep their score, usually 0, and
 * lose to any card that gained Points1. The larger steps fall back on the smaller ones when the
 * hand offers no better choice.
 */
#include "ai/play/AiPlayScore.h"

#include "ai/cards/AiUtils.h"
#include "ai/play/PlayStateAnalysis.h"

namespace EuchreGame::Ai::AiPlayScore {

using namespace AiUtils;

namespace {

/// A singleton Ace goes only when its suit has been led before and the choice is between it and a trump.
bool IsAceWorthKeeping(const PlayStateAnalysis& analysis, const Card& ace) {
    // Suits are compared as printed, so a left bower that was led counts for its printed suit and
    // not for trump.
    return !analysis.CardsUsedToLeadTricks.HasSuit(ace.Suit) || analysis.OffSuitCards.Size() > 1;
}

}  // namespace

float HighRank(const Card& card) {
    return static_cast<float>(card.RankValue());
}

float LowRank(const Card& card) {
    // 15 is one more than the Ace's 14, so even an Ace gets a point and ranks above an entry
    // without any.
    return 15 - HighRank(card);
}

float Shortness(int cardsOfSuit) {
    return static_cast<float>(Rules::RankAmount - cardsOfSuit);
}

float GetTrumpScoreHighToLow(const Card& trumpCard, Suit trumpSuit) {
    return static_cast<float>(trumpCard.Strength(trumpSuit));
}

float GetTrumpScoreLowToHigh(const Card& trumpCard, Suit trumpSuit) {
    // 25 is the lowest strength plus the highest, 9 + 16, so the reversed score covers the same
    // range.
    return 25 - GetTrumpScoreHighToLow(trumpCard, trumpSuit);
}

void GivePointsToHighestTrump(RankedCards& rankedCards, const CardGroup& trumpCards, Suit trumpSuit) {
    for (auto& entry : Among(rankedCards, trumpCards)) entry.Points1 += GetTrumpScoreHighToLow(entry.Card, trumpSuit);
}

void GivePointsToLowestTrump(RankedCards& rankedCards, const CardGroup& trumpCards, Suit trumpSuit) {
    for (auto& entry : Among(rankedCards, trumpCards)) entry.Points1 += GetTrumpScoreLowToHigh(entry.Card, trumpSuit);
}

void GivePointsToHighestTrump(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    GivePointsToHighestTrump(rankedCards, analysis.TrumpCards, analysis.TrumpSuit);
}

void GivePointsToLowestTrump(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    GivePointsToLowestTrump(rankedCards, analysis.TrumpCards, analysis.TrumpSuit);
}

void GivePointsForBossOrHighestTrump(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    for (auto& entry : Among(rankedCards, analysis.TrumpCards)) {
        // A boss wins on Points1. Without one, the trumps tie there at 0 and the highest wins on
        // Points2.
        auto& points = analysis.TrumpBosses.Has(entry.Card) ? entry.Points1 : entry.Points2;
        points += GetTrumpScoreHighToLow(entry.Card, analysis.TrumpSuit);
    }
}

void GivePointsForBossOrLowestTrump(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    for (auto& entry : Among(rankedCards, analysis.TrumpCards)) {
        // Bosses go from the top, the rest from the bottom: with no boss in hand, the Nine leads
        // the others with 16 in Points2.
        if (analysis.TrumpBosses.Has(entry.Card)) {
            entry.Points1 += GetTrumpScoreHighToLow(entry.Card, analysis.TrumpSuit);
        } else {
            entry.Points2 += GetTrumpScoreLowToHigh(entry.Card, analysis.TrumpSuit);
        }
    }
}

void GivePointsForHighestNonBossOrBossTrump(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    for (auto& entry : Among(rankedCards, analysis.TrumpCards)) {
        // The reverse split: any other trump beats a boss on Points1, so a boss goes only when the
        // seat has nothing but bosses in trump.
        auto& points = analysis.TrumpBosses.Has(entry.Card) ? entry.Points2 : entry.Points1;
        points += GetTrumpScoreHighToLow(entry.Card, analysis.TrumpSuit);
    }
}

void GivePointsToLowestRank(RankedCards& rankedCards) {
    for (auto& entry : rankedCards) entry.Points1 += LowRank(entry.Card);
}

bool GivePointsToFirstOf(RankedCards& rankedCards, const CardGroup& wanted) {
    // First means first in the ranked list, whatever the order of the wanted cards. The view
    // cannot be const, because a filter view is iterated only through a non-const object.
    auto entries = Among(rankedCards, wanted);
    if (entries.empty()) return false;
    entries.front().Points1 += 10;
    return true;
}

void GivePointsGeneralSlough(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    for (auto& entry : rankedCards) {
        const Card& card = entry.Card;
        if (card.IsTrump(analysis.TrumpSuit)) {
            // Trumps fall to between -9 and -16, below every side card, and the lowest trump loses
            // least.
            entry.Points1 -= GetTrumpScoreHighToLow(card, analysis.TrumpSuit);
            continue;
        }
        // A kept Ace stays at 0: behind the other side cards, but ahead of any trump.
        if (analysis.OffSuitSingletonAces.Has(card) && IsAceWorthKeeping(analysis, card)) continue;

        const bool isSingleton = analysis.OffSuitSingletonCards.Has(card);
        // The count goes by printed suit and would include the left bower. A card that is alone
        // once the left bower is filed under trump must still count as 1.
        entry.Points1 += Shortness(isSingleton ? 1 : analysis.PlayableCards.GetAmountOfCardsOfSuit(card.Suit));
        if (analysis.IsAnyRivalWithTrumpVoidOfSuit(card.Suit)) entry.Points2 += 5;
        entry.Points3 += LowRank(card);
    }
}

void GivePointsToCheapestRuff(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    // Needs a card in the trick. Against a side card any trump wins, so the lowest will do.
    if (!analysis.WinningCard().IsTrump(analysis.TrumpSuit)) return GivePointsToLowestTrump(analysis, rankedCards);

    const auto overtrumps = GetTrumpCardsGreaterThan(analysis.WinningCard(), analysis.TrumpCards, analysis.TrumpSuit);
    // A trump that cannot win would be wasted, and the slough marks trumps down.
    if (overtrumps.IsEmpty()) return GivePointsGeneralSlough(analysis, rankedCards);
    GivePointsToLowestTrump(rankedCards, overtrumps, analysis.TrumpSuit);
}

void GivePointsToSideSuitLead(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    if (analysis.OffSuitCards.IsEmpty()) return GivePointsForBossOrLowestTrump(analysis, rankedCards);

    for (auto& entry : Among(rankedCards, analysis.OffSuitCards)) {
        // 20 exceeds the 14 that a boss Ace from a longer suit can earn, so the singleton Ace goes
        // first.
        if (analysis.OffSuitSingletonAces.Has(entry.Card)) entry.Points1 += 20;
        if (analysis.BossCardsNotTrump.Has(entry.Card)) entry.Points1 += HighRank(entry.Card);
        // Without an Ace or a boss, Points1 ties at 0 and the shortest suit decides. Trumps get
        // nothing in any column.
        entry.Points2 += Shortness(analysis.CardsBySuit[entry.Card.Suit].Size());
        entry.Points3 += LowRank(entry.Card);
    }
}

}  // namespace EuchreGame::Ai::AiPlayScore
