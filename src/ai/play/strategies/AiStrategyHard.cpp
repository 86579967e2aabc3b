/*
 * Scores the follow-up plays that attack and defence share. Each seat sorts the hand in the same
 * order: able to trump, void, following trump, following a side suit. The third seat also splits
 * on whether the partner or a rival is winning, and there it calls the virtual methods that the
 * two sides fill in. The second and last seats call none of them, so they play alike on both
 * sides.
 */
#include "ai/play/strategies/AiStrategyHard.h"

#include "ai/cards/AiUtils.h"
#include "ai/play/AiPlayScore.h"
#include "ai/play/PlayStateAnalysis.h"

namespace EuchreGame::Ai {

using namespace AiPlayScore;
using namespace AiUtils;

namespace {

// Counts and boss tests in this file are made against this set: the cards already played, those on
// the table and those in hand.
CardGroup KnownCards(const PlayStateAnalysis& analysis) {
    return analysis.DiscardedCards + analysis.CurrentTrickCards + analysis.PlayableCards;
}

int CountUnseen(const PlayStateAnalysis& analysis, Suit sideSuit, const CardGroup& knownCards) {
    // The next suit has lost its Jack to trump as the left bower. With six ranks and four known
    // cards, a side suit has two unseen, but the next suit only one.
    const int suitLength = sideSuit == analysis.NextSuit ? Rules::RankAmount - 1 : Rules::RankAmount;
    return suitLength - knownCards.GetAmountOfCardsOfSuit(sideSuit);
}

bool IsNextRivalVoidOfLead(const PlayStateAnalysis& analysis) {
    const auto& voids = analysis.VoidedSuitsBySeat[analysis.NextRivalSeat];
    return IsPlayerVoidOfLeadingCardSuit(voids, analysis.LeadingCard(), analysis.TrumpSuit);
}

bool MayNextRivalRuff(const PlayStateAnalysis& analysis) {
    return analysis.MayRuff(analysis.NextRivalSeat, analysis.TrickLeadingSuit);
}

/// Trumps high against a rival who may overtrump, or when the hand has winners to spare.
void RuffAheadOfRival(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    const bool hasWinnersToSpare = analysis.TrumpCards.Size() == 3 && analysis.BossCardsNotTrump.Size() >= 2;
    // A hand with exactly three trumps and two side bosses can afford a high trump even when the
    // next rival poses no threat.
    if (MayNextRivalRuff(analysis) || hasWinnersToSpare)
        return GivePointsForHighestNonBossOrBossTrump(analysis, rankedCards);
    GivePointsToLowestTrump(analysis, rankedCards);
}

void ContestTrumpAsThird(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    const Suit trump = analysis.TrumpSuit;
    const auto higherTrumps = GetTrumpCardsGreaterThan(analysis.WinningCard(), analysis.TrumpCards, trump);
    for (auto& entry : rankedCards) {
        if (analysis.TrumpBosses.Has(entry.Card)) {
            entry.Points1 += GetTrumpScoreHighToLow(entry.Card, trump);
        } else if (!higherTrumps.Has(entry.Card)) {
            // A left bower that beats the table but is not boss matches no branch and gets no
            // points, as the right bower could still take it. Over a rival's Ten, a Queen scores
            // in Points2, a Nine in Points3 and such a left nowhere.
            entry.Points3 += GetTrumpScoreLowToHigh(entry.Card, trump);
        } else if (!entry.Card.IsLeftBower(trump)) {
            entry.Points2 += GetTrumpScoreLowToHigh(entry.Card, trump);
        }
    }
}

void FollowPartnerAsLast(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    if (analysis.IsTrumpLed()) return GivePointsToLowestTrump(analysis, rankedCards);

    // The Ace may take over a partner's Queen or less. Over a King it gets no points in Points1
    // and is kept.
    const bool mayOvertake = analysis.WinningCard().Rank <= Rank::Queen;
    for (auto& entry : rankedCards) {
        if (mayOvertake && entry.Card.Rank == Rank::Ace) entry.Points1 += HighRank(entry.Card);
        entry.Points2 += LowRank(entry.Card);
    }
}

void FollowRivalAsLast(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    const Suit trump = analysis.TrumpSuit;
    const Card& winning = analysis.WinningCard();
    if (analysis.IsTrumpLed()) {
        const auto higherTrumps = GetTrumpCardsGreaterThan(winning, analysis.TrumpCards, trump);
        for (auto& entry : rankedCards) {
            // No one plays after this seat, so the cheapest trump that wins is enough. Trumps that
            // cannot win are ranked low to high in the other field.
            auto& points = higherTrumps.Has(entry.Card) ? entry.Points1 : entry.Points2;
            points += GetTrumpScoreLowToHigh(entry.Card, trump);
        }
        return;
    }
    // The hand has to follow a side suit here, so it cannot beat a trump and gives up its lowest
    // card.
    if (winning.IsTrump(trump)) return GivePointsToLowestRank(rankedCards);

    const auto higherCards = GetNonTrumpCardsGreaterThan(winning, analysis.PlayableCards, trump);
    for (auto& entry : rankedCards) {
        if (higherCards.Has(entry.Card)) {
            entry.Points1 += HighRank(entry.Card);
        } else {
            entry.Points2 += LowRank(entry.Card);
        }
    }
}

}  // namespace

void AiStrategyHard::GivePointsAsSecond(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const {
    // Ruffing is tested before voidness because a hand that can trump is void as well and would
    // otherwise slough.
    if (analysis.CanRuff()) return RuffAheadOfRival(analysis, rankedCards);
    if (analysis.IsVoidOfLead()) return GivePointsGeneralSlough(analysis, rankedCards);
    if (analysis.IsTrumpLed()) return GivePointsForBossOrLowestTrump(analysis, rankedCards);

    for (auto& entry : rankedCards) {
        if (analysis.BossCardsNotTrump.Has(entry.Card)) {
            // Bosses and other cards above the lead share Points2, so they compete with each
            // other; cards that cannot beat the lead stay in Points3.
            entry.Points2 += HighRank(entry.Card);
        } else if (entry.Card.Rank > analysis.LeadingCard().Rank) {
            entry.Points2 += LowRank(entry.Card);
        } else {
            entry.Points3 += LowRank(entry.Card);
        }
    }
}

void AiStrategyHard::GivePointsAsThird(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const {
    if (analysis.CanRuff()) {
        return analysis.IsPartnerWinning() ? RuffPartnerAsThird(analysis, rankedCards)
                                           : RuffRivalAsThird(analysis, rankedCards);
    }
    if (analysis.IsVoidOfLead()) return GivePointsGeneralSlough(analysis, rankedCards);
    if (analysis.IsPartnerWinning()) return FollowPartnerAsThird(analysis, rankedCards);
    FollowRivalAsThird(analysis, rankedCards);
}

void AiStrategyHard::GivePointsAsLast(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const {
    // When the partner is already winning, a hand that could trump falls through to the slough and
    // saves its trump.
    if (analysis.CanRuff() && !analysis.IsPartnerWinning()) return GivePointsToCheapestRuff(analysis, rankedCards);
    if (analysis.IsVoidOfLead()) return GivePointsGeneralSlough(analysis, rankedCards);
    if (analysis.IsPartnerWinning()) return FollowPartnerAsLast(analysis, rankedCards);
    FollowRivalAsLast(analysis, rankedCards);
}

void AiStrategyHard::RuffPartnerAsThird(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const {
    // The partner of the third seat led the trick, so a winning partner's card is the lead itself
    // and belongs to a side suit here.
    const Card& partners = analysis.WinningCard();
    if (partners.Rank == Rank::Ace) return GivePointsGeneralSlough(analysis, rankedCards);

    const auto known = KnownCards(analysis);
    // A lead that is not boss can be beaten by a card of its own suit, so a low trump protects it.
    if (!IsNormalCardBoss(partners, analysis.TrumpSuit, known)) return GivePointsToLowestTrump(analysis, rankedCards);
    if (analysis.IsKnownVoidOfTrump(analysis.NextRivalSeat)) return GivePointsGeneralSlough(analysis, rankedCards);
    // With two cards unseen, defence (limit 2) plays its lowest trump, while attack (limit 3) goes
    // on to the boss or highest trump.
    if (CountUnseen(analysis, partners.Suit, known) >= UnseenCardsForLowRuff()) {
        return GivePointsToLowestTrump(analysis, rankedCards);
    }
    GivePointsForBossOrHighestTrump(analysis, rankedCards);
}

void AiStrategyHard::RuffRivalAsThird(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const {
    const Card& rivals = analysis.WinningCard();
    if (rivals.IsTrump(analysis.TrumpSuit)) {
        const auto overtrumps = GetTrumpCardsGreaterThan(rivals, analysis.TrumpCards, analysis.TrumpSuit);
        // Once a rival has trumped, a hand that cannot go higher, or that has no threat behind it,
        // drops to the cheapest ruff below.
        if (!overtrumps.IsEmpty() && MayNextRivalRuff(analysis))
            return OvertrumpUnderThreat(analysis, rankedCards, overtrumps);
    } else if (IsNextRivalVoidOfLead(analysis)) {
        return RuffAheadOfRival(analysis, rankedCards);
    }
    GivePointsToCheapestRuff(analysis, rankedCards);
}

void AiStrategyHard::FollowPartnerAsThird(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const {
    const Card& partners = analysis.WinningCard();
    const auto known = KnownCards(analysis);
    if (analysis.IsTrumpLed()) {
        // A trump lead that is boss needs no help, so the side's own rule is asked only when the
        // lead can be beaten.
        if (IsTrumpBossCard(partners, analysis.TrumpSuit, known)) return GivePointsToLowestTrump(analysis, rankedCards);
        return SupportPartnersTrump(analysis, rankedCards);
    }
    if (IsNormalCardBoss(partners, analysis.TrumpSuit, known)) return GivePointsToLowestRank(rankedCards);

    for (auto& entry : rankedCards) {
        if (analysis.BossCardsNotTrump.Has(entry.Card)) {
            entry.Points1 += HighRank(entry.Card);
        } else {
            entry.Points2 += LowRank(entry.Card);
        }
    }
}

void AiStrategyHard::FollowRivalAsThird(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const {
    if (analysis.IsTrumpLed()) return ContestTrumpAsThird(analysis, rankedCards);

    const Card& rivals = analysis.WinningCard();
    // A rival has trumped a side suit that this hand must follow, so no card in it can win.
    if (rivals.IsTrump(analysis.TrumpSuit)) return GivePointsToLowestRank(rankedCards);
    ContestSideSuit(analysis, rankedCards,
                    GetNonTrumpCardsGreaterThan(rivals, analysis.PlayableCards, analysis.TrumpSuit));
}

}  // namespace EuchreGame::Ai
