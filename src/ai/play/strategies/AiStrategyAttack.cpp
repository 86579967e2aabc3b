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

void FavourLowSideCards(const PlayStateAnalysis& analysis, RankedCards& cards) {
    for (const Card& card : analysis.OffSuitCards) {
        RankedCard::AddPoints2(LowRank(card), card, cards);
        RankedCard::AddPoints3(LowRank(card), card, cards);
    }
}

void LeadLowAndKeepSideBosses(const PlayStateAnalysis& analysis, RankedCards& cards) {
    for (auto& entry : Among(cards, analysis.BossCardsNotTrump)) entry.Points1 -= 10;
    FavourLowSideCards(analysis, cards);
}

/// Two cards are left, one of them a trump.
void LeadFourthTrick(const PlayStateAnalysis& analysis, RankedCards& cards) {
    const bool hasBossTrump = !analysis.TrumpBosses.IsEmpty();
    if (analysis.IsPartnerBidder() && analysis.TricksByTeam[analysis.MyTeam] == 1) {
        GivePointsToFirstOf(cards, analysis.TrumpCards);
    } else if (hasBossTrump && !analysis.BossCardsNotTrump.IsEmpty()) {
        GivePointsToHighestTrump(analysis, cards);
    } else if (hasBossTrump && analysis.IsKnownVoidOfTrump(analysis.PartnerSeat)) {
        GivePointsToFirstOf(cards, analysis.TrumpBosses);
    } else {
        GivePointsToFirstOf(cards, analysis.OffSuitCards);
    }
}

void OpenForPartner(const PlayStateAnalysis& analysis, RankedCards& cards) {
    for (auto& entry : cards) {
        const Card& card = entry.Card;
        if (card.IsRightBower(analysis.TrumpSuit)) {
            entry.Points1 += 10;
        } else if (card.IsLeftBower(analysis.TrumpSuit)) {
            entry.Points1 += 9;
        } else if (card.IsTrump(analysis.TrumpSuit)) {
            entry.Points3 += 9 - HighRank(card);
        } else if (analysis.OffSuitSingletonCards.Has(card)) {
            entry.Points2 += card.Suit == analysis.NextSuit ? 9.0f : 10.0f;
        } else if (analysis.OffSuitKingXCombinations.Has(card)) {
            entry.Points2 += HighRank(card);
        }
        entry.Points3 += LowRank(card);
    }
}

/// Holds back a second bower, and the side bosses once a partner who called next has spent a trump.
void AdjustSecondLeadForPartner(const PlayStateAnalysis& analysis, RankedCards& cards) {
    const Suit trump = analysis.TrumpSuit;
    if (IsBower(analysis.PlayedCardsBySeat[analysis.MySeat].Last(), trump)) {
        for (auto& entry : cards) {
            if (IsBower(entry.Card, trump)) entry.Points1 -= 10;
        }
    } else if (analysis.BidderCalledNext && analysis.PlayedCardsBySeat[analysis.PartnerSeat].Last().IsTrump(trump)) {
        LeadLowAndKeepSideBosses(analysis, cards);
    }
}

void OpenWithShortSuit(const PlayStateAnalysis& analysis, RankedCards& cards) {
    for (auto& entry : Among(cards, analysis.OffSuitCards)) {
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

void OpenAsBidder(const PlayStateAnalysis& analysis, RankedCards& cards) {
    const int trumps = analysis.TrumpCards.Size();
    if (!analysis.TrumpBosses.IsEmpty() && !analysis.OffSuitSingletonAces.IsEmpty()) {
        auto& firstBoss = Among(cards, analysis.TrumpBosses).front();
        firstBoss.Points1 += GetTrumpScoreHighToLow(firstBoss.Card, analysis.TrumpSuit);
    } else if (analysis.TrumpBosses.Size() >= 2 || trumps >= 4) {
        GivePointsForBossOrLowestTrump(analysis, cards);
    } else if (trumps == 3 && !HasRightBower(analysis.TrumpCards, analysis.TrumpSuit)) {
        LeadLowAndKeepSideBosses(analysis, cards);
    } else if (trumps == 2) {
        for (auto& entry : Among(cards, analysis.BossCardsNotTrump)) entry.Points1 += HighRank(entry.Card) + 50;
        FavourLowSideCards(analysis, cards);
    } else {
        OpenWithShortSuit(analysis, cards);
    }
}

void OpenAfterCallingNext(const PlayStateAnalysis& analysis, RankedCards& cards) {
    const int trumps = analysis.TrumpCards.Size();
    if (trumps < 2 || HasGuardedLeft(analysis.TrumpCards, analysis.TrumpBosses, analysis.TrumpSuit)) {
        return OpenAsBidder(analysis, cards);
    }
    if (trumps > 2 || analysis.TrumpBosses.IsEmpty()) return GivePointsToLowestTrump(analysis, cards);
    if (!analysis.BossCardsNotTrump.IsEmpty()) return GivePointsForBossOrLowestTrump(analysis, cards);
    FavourLowSideCards(analysis, cards);
}

}  // namespace

void AiStrategyAttack::GivePointsAsLeader(const PlayStateAnalysis& analysis, RankedCards& cards) const {
    if (analysis.TrickCount == 4 && analysis.TrumpCards.Size() == 1) return LeadFourthTrick(analysis, cards);
    if (analysis.TrickCount == 1) {
        if (analysis.IsPartnerBidder()) return OpenForPartner(analysis, cards);
        return analysis.BidderCalledNext ? OpenAfterCallingNext(analysis, cards) : OpenAsBidder(analysis, cards);
    }
    if (analysis.TrickCount == 2 && analysis.IsPartnerBidder()) AdjustSecondLeadForPartner(analysis, cards);
    GivePointsGeneralLead(analysis, cards);
}

void AiStrategyAttack::OvertrumpUnderThreat(const PlayStateAnalysis& analysis, RankedCards& cards,
                                            const CardGroup&) const {
    GivePointsForBossOrHighestTrump(analysis, cards);
}

void AiStrategyAttack::SupportPartnersTrump(const PlayStateAnalysis& analysis, RankedCards& cards) const {
    const Suit trump = analysis.TrumpSuit;
    const auto left = GetLeftBower(analysis.TrumpCards, trump);
    if (analysis.TrickCount != 1 || !left || HasRightBower(analysis.TrumpCards, trump)) {
        return GivePointsForBossOrLowestTrump(analysis, cards);
    }
    Log::Info("{0}) Partner called trump, lead trump on first turn and I have the left, playe the left",
              analysis.MySeat);
    RankedCard::AddPoints1(GetTrumpScoreLowToHigh(*left, trump), *left, cards);
}

void AiStrategyAttack::ContestSideSuit(const PlayStateAnalysis& analysis, RankedCards& cards,
                                       const CardGroup& higherCards) const {
    for (auto& entry : cards) {
        if (analysis.BossCardsNotTrump.Has(entry.Card) || higherCards.Has(entry.Card)) {
            entry.Points1 += HighRank(entry.Card);
        } else {
            entry.Points3 += LowRank(entry.Card);
        }
    }
}

void AiStrategyAttackWinAll::GivePointsAsLeader(const PlayStateAnalysis& analysis, RankedCards& cards) const {
    const Suit trump = analysis.TrumpSuit;
    const Card ace(trump, Rank::Ace);
    if (analysis.TrumpBosses.IsEmpty() && HasLeftBower(analysis.TrumpCards, trump) && analysis.TrumpCards.Has(ace)) {
        return RankedCard::AddPoints1(10, ace, cards);  // forces out the right bower, and makes the left the boss
    }
    GivePointsToHighestTrump(analysis, cards);
    for (auto& entry : Among(cards, analysis.OffSuitCards)) entry.Points2 += HighRank(entry.Card);
}

}  // namespace EuchreGame::Ai
