/*
 * Scores the cards of a hand whose team named trump. Nothing here picks a card: points are added
 * to the Points1, Points2 and Points3 of the entries in rankedCards. On lead, the routine depends
 * on the trick number, on who bid and on whether the bidder called next, and the later tricks fall
 * through to GivePointsGeneralLead. The private overrides are reached from the third-seat code of
 * AiStrategyHard. Points add up, so an adjustment made before the general lead still counts after
 * it.
 */
#include "ai/play/strategies/AiStrategyAttack.h"

#include "ai/cards/AiUtils.h"
#include "ai/play/AiPlayScore.h"
#include "ai/play/PlayStateAnalysis.h"
#include "ai/play/strategies/GeneralLead.h"
#include "base/Log.h"

namespace EuchreGame::Ai {

using namespace AiPlayScore;
using namespace AiUtils;

namespace {

void FavourLowSideCards(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    for (const Card& card : analysis.OffSuitCards) {
        RankedCard::AddPoints2(LowRank(card), card, rankedCards);
        RankedCard::AddPoints3(LowRank(card), card, rankedCards);
    }
}

// The penalty goes to Points1 and the low-rank points to Points2 and Points3, so a side boss stays
// marked down whatever its rank. On the second trick this runs before the general lead, which adds
// its own points on top.
void LeadLowAndKeepSideBosses(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    for (auto& entry : Among(rankedCards, analysis.BossCardsNotTrump)) entry.Points1 -= 10;
    FavourLowSideCards(analysis, rankedCards);
}

/// Two cards are left, one of them a trump.
void LeadFourthTrick(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    const bool hasBossTrump = !analysis.TrumpBosses.IsEmpty();
    // Three tricks are over. With just one of them won, the side that bid needs both of the others
    // to reach three.
    if (analysis.IsPartnerBidder() && analysis.TricksByTeam[analysis.MyTeam] == 1) {
        GivePointsToFirstOf(rankedCards, analysis.TrumpCards);
    } else if (hasBossTrump && !analysis.BossCardsNotTrump.IsEmpty()) {
        // The trump goes first and the side boss is left for the last trick.
        GivePointsToHighestTrump(analysis, rankedCards);
    } else if (hasBossTrump && analysis.IsKnownVoidOfTrump(analysis.PartnerSeat)) {
        GivePointsToFirstOf(rankedCards, analysis.TrumpBosses);
    } else {
        // Leading the side card keeps the single trump for the last trick.
        GivePointsToFirstOf(rankedCards, analysis.OffSuitCards);
    }
}

void OpenForPartner(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    for (auto& entry : rankedCards) {
        const Card& card = entry.Card;
        if (card.IsRightBower(analysis.TrumpSuit)) {
            entry.Points1 += 10;
        } else if (card.IsLeftBower(analysis.TrumpSuit)) {
            entry.Points1 += 9;
        } else if (card.IsTrump(analysis.TrumpSuit)) {
            // The bowers are tested earlier, so they keep their fixed scores in Points1. For a
            // plain trump, 9 - HighRank shrinks as the rank rises, which favours the low one.
            entry.Points3 += 9 - HighRank(card);
        } else if (analysis.OffSuitSingletonCards.Has(card)) {
            // The next suit is a card short, since its Jack is the left bower, so a singleton
            // there gets 9 instead of 10.
            entry.Points2 += card.Suit == analysis.NextSuit ? 9.0f : 10.0f;
        } else if (analysis.OffSuitKingXCombinations.Has(card)) {
            entry.Points2 += HighRank(card);
        }
        entry.Points3 += LowRank(card);
    }
}

/// Holds back a second bower, and the side bosses once a partner who called next has spent a trump.
void AdjustSecondLeadForPartner(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    const Suit trump = analysis.TrumpSuit;
    // This runs on the second trick, so Last() is the card a seat played to the first one.
    if (IsBower(analysis.PlayedCardsBySeat[analysis.MySeat].Last(), trump)) {
        for (auto& entry : rankedCards) {
            if (IsBower(entry.Card, trump)) entry.Points1 -= 10;
        }
    } else if (analysis.BidderCalledNext && analysis.PlayedCardsBySeat[analysis.PartnerSeat].Last().IsTrump(trump)) {
        LeadLowAndKeepSideBosses(analysis, rankedCards);
    }
}

void OpenWithShortSuit(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    for (auto& entry : Among(rankedCards, analysis.OffSuitCards)) {
        // The Ace test comes first, so a singleton Ace takes 10 and not the 9 of other singletons.
        if (analysis.OffSuitSingletonAces.Has(entry.Card)) {
            entry.Points1 += 10;
        } else if (analysis.OffSuitSingletonCards.Has(entry.Card)) {
            entry.Points1 += 9;
        } else if (analysis.OffSuitKingXCombinations.Has(entry.Card)) {
            entry.Points2 += 8;
        }
        entry.Points3 += LowRank(entry.Card);
    }
}

// The first case that fits wins, so their order matters. Three trumps with the right bower as the
// one boss, and no singleton Ace, pass every trump case and end at the short suit.
void OpenAsBidder(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    const int trumps = analysis.TrumpCards.Size();
    if (!analysis.TrumpBosses.IsEmpty() && !analysis.OffSuitSingletonAces.IsEmpty()) {
        // The test for a trump boss must come before this, as front() needs an entry to return.
        auto& firstBoss = Among(rankedCards, analysis.TrumpBosses).front();
        firstBoss.Points1 += GetTrumpScoreHighToLow(firstBoss.Card, analysis.TrumpSuit);
    } else if (analysis.TrumpBosses.Size() >= 2 || trumps >= 4) {
        GivePointsForBossOrLowestTrump(analysis, rankedCards);
    } else if (trumps == 3 && !HasRightBower(analysis.TrumpCards, analysis.TrumpSuit)) {
        LeadLowAndKeepSideBosses(analysis, rankedCards);
    } else if (trumps == 2) {
        // With two trumps the side bosses are led instead of kept: each gets 50 plus its rank in
        // Points1, while low cards score in Points2 and Points3.
        for (auto& entry : Among(rankedCards, analysis.BossCardsNotTrump)) entry.Points1 += HighRank(entry.Card) + 50;
        FavourLowSideCards(analysis, rankedCards);
    } else {
        OpenWithShortSuit(analysis, rankedCards);
    }
}

void OpenAfterCallingNext(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    const int trumps = analysis.TrumpCards.Size();
    if (trumps < 2 || HasGuardedLeft(analysis.TrumpCards, analysis.TrumpBosses, analysis.TrumpSuit)) {
        return OpenAsBidder(analysis, rankedCards);
    }
    // At least two trumps are held from here on. Three or more lead the lowest, and two do so if
    // neither is a boss. Two with a trump boss but no side boss end at a low side card.
    if (trumps > 2 || analysis.TrumpBosses.IsEmpty()) return GivePointsToLowestTrump(analysis, rankedCards);
    if (!analysis.BossCardsNotTrump.IsEmpty()) return GivePointsForBossOrLowestTrump(analysis, rankedCards);
    FavourLowSideCards(analysis, rankedCards);
}

}  // namespace

void AiStrategyAttack::GivePointsAsLeader(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const {
    if (analysis.TrickCount == 4 && analysis.TrumpCards.Size() == 1) return LeadFourthTrick(analysis, rankedCards);
    if (analysis.TrickCount == 1) {
        if (analysis.IsPartnerBidder()) return OpenForPartner(analysis, rankedCards);
        return analysis.BidderCalledNext ? OpenAfterCallingNext(analysis, rankedCards)
                                         : OpenAsBidder(analysis, rankedCards);
    }
    // There is no return here, because the adjustment only shifts some scores and the general lead
    // must still weigh the hand.
    if (analysis.TrickCount == 2 && analysis.IsPartnerBidder()) AdjustSecondLeadForPartner(analysis, rankedCards);
    GivePointsGeneralLead(analysis, rankedCards);
}

void AiStrategyAttack::OvertrumpUnderThreat(const PlayStateAnalysis& analysis, RankedCards& rankedCards,
                                            const CardGroup&) const {
    // The overtrumps passed in are ignored, unlike in defence, where the right bower among them
    // changes the choice.
    GivePointsForBossOrHighestTrump(analysis, rankedCards);
}

void AiStrategyAttack::SupportPartnersTrump(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const {
    const Suit trump = analysis.TrumpSuit;
    const auto left = GetLeftBower(analysis.TrumpCards, trump);
    // The test on left must precede the reading of *left below. Past this line the right bower is
    // not in this hand, and it is the one card that could beat the left.
    if (analysis.TrickCount != 1 || !left || HasRightBower(analysis.TrumpCards, trump)) {
        return GivePointsForBossOrLowestTrump(analysis, rankedCards);
    }
    Log::Info("{0}) Partner called trump, lead trump on first turn and I have the left, playe the left",
              analysis.MySeat);
    RankedCard::AddPoints1(GetTrumpScoreLowToHigh(*left, trump), *left, rankedCards);
}

void AiStrategyAttack::ContestSideSuit(const PlayStateAnalysis& analysis, RankedCards& rankedCards,
                                       const CardGroup& higherCards) const {
    for (auto& entry : rankedCards) {
        // Against a rival's Queen, a King scores in Points1 by high rank and a Nine in Points3 by
        // low rank, so winners and losers are weighed in separate fields.
        if (analysis.BossCardsNotTrump.Has(entry.Card) || higherCards.Has(entry.Card)) {
            entry.Points1 += HighRank(entry.Card);
        } else {
            entry.Points3 += LowRank(entry.Card);
        }
    }
}

void AiStrategyAttackWinAll::GivePointsAsLeader(const PlayStateAnalysis& analysis, RankedCards& rankedCards) const {
    const Suit trump = analysis.TrumpSuit;
    const Card ace(trump, Rank::Ace);
    if (analysis.TrumpBosses.IsEmpty() && HasLeftBower(analysis.TrumpCards, trump) && analysis.TrumpCards.Has(ace)) {
        return RankedCard::AddPoints1(10, ace, rankedCards);  // forces out the right bower, and makes the left the boss
    }
    GivePointsToHighestTrump(analysis, rankedCards);
    // Side cards are ranked from the top as well, in Points2, which leaves Points1 to the trump
    // lead.
    for (auto& entry : Among(rankedCards, analysis.OffSuitCards)) entry.Points2 += HighRank(entry.Card);
}

}  // namespace EuchreGame::Ai
