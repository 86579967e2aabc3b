/*
 * Scores a lead in the general case, which the attacking side uses after its special openings. The
 * tests run from strongest to weakest and nearly all of them end the search: trump bosses, then
 * rivals out of trump, then side cards with or without a boss. What a later step may assume rests
 * on the earlier returns, so the order has to be kept.
 */
#include "ai/play/strategies/GeneralLead.h"

#include <optional>

#include "ai/cards/AiUtils.h"
#include "ai/play/AiPlayScore.h"
#include "ai/play/PlayStateAnalysis.h"

namespace EuchreGame::Ai {

using namespace AiPlayScore;
using namespace AiUtils;

namespace {

bool HasPartnerSloughed(const PlayStateAnalysis& analysis, Suit suit) {
    return analysis.SloughedCardsBySeat[analysis.PartnerSeat].HasSuit(suit);
}

// A slough in a suit hints that the partner is short of it, which helps only while the partner may
// still hold trump.
bool IsPartnerAskingFor(const PlayStateAnalysis& analysis, Suit suit) {
    return HasPartnerSloughed(analysis, suit) && !analysis.IsKnownVoidOfTrump(analysis.PartnerSeat);
}

void LeadWithTrumpDrawn(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    for (auto& entry : Among(rankedCards, analysis.OffSuitCards)) {
        // Neither rival can trump now, so side bosses are ranked from the top and the rest from
        // the bottom.
        if (analysis.BossCardsNotTrump.Has(entry.Card)) {
            entry.Points1 += HighRank(entry.Card);
        } else {
            entry.Points2 += LowRank(entry.Card);
        }
    }
}

void LeadWithoutBoss(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    for (auto& entry : Among(rankedCards, analysis.OffSuitCards)) {
        // Here the partner's slough alone earns the 10 points; whether the partner still has trump
        // is not asked.
        if (HasPartnerSloughed(analysis, entry.Card.Suit)) entry.Points1 += 10;
        entry.Points2 += Shortness(analysis.CardsBySuit[entry.Card.Suit].Size());
        entry.Points3 += LowRank(entry.Card);
    }
}

std::optional<Card> FindKingOfAceKingDoubleton(const PlayStateAnalysis& analysis) {
    for (const Suit suit : SuitHelper::GetAllSuits()) {
        const auto& held = analysis.CardsBySuit[suit];
        // The Ace is in the same hand, so no card of the suit can beat the King, and the Ace
        // remains for a later trick. With two such suits, the first in the order of GetAllSuits is
        // taken.
        if (suit != analysis.TrumpSuit && held.Size() == 2 && held.HasRank(Rank::Ace) && held.HasRank(Rank::King)) {
            return Card(suit, Rank::King);
        }
    }
    return std::nullopt;
}

/// So few cards of the suit are left to the others that the Ace would probably be trumped.
bool IsExposedAce(const PlayStateAnalysis& analysis, const Card& card) {
    const int length = analysis.CardsBySuit[card.Suit].Size();
    const bool isEarlyInNextSuit = card.Suit == analysis.NextSuit && analysis.TrickCount < 3;
    return card.Rank == Rank::Ace && (length > 3 || (length == 2 && isEarlyInNextSuit));
}

/// Weighs the trumps still unseen against the cards that the other three seats hold.
bool IsRuffLikely(const PlayStateAnalysis& analysis) {
    const int unseenTrumps =
        GetNumUnknownTrumpCards(analysis.DiscardedCards, analysis.PlayableCards, analysis.TrumpSuit);
    return 3 * analysis.PlayableCards.Size() - unseenTrumps == -3;
}

// An exposed Ace leaves without points, and a boss that is marked down leaves before the bonuses.
// The bonuses favour suits that are short in hand and little played so far.
void ScoreSideBoss(const PlayStateAnalysis& analysis, RankedCard& entry) {
    const Card& card = entry.Card;
    if (IsExposedAce(analysis, card)) return;

    if (!analysis.IsAnyRivalWithTrumpVoidOfSuit(card.Suit)) {
        entry.Points1 += HighRank(card) + 10;
    } else if (!IsRuffLikely(analysis) || analysis.MayRuff(analysis.PartnerSeat, card.Suit)) {
        entry.Points1 += 10;
    } else {
        entry.Points1 -= 20;
        return;
    }
    if (IsPartnerAskingFor(analysis, card.Suit)) entry.Points1 += LowRank(card);
    entry.Points2 += Shortness(analysis.CardsBySuit[card.Suit].Size());
    entry.Points2 += Shortness(analysis.DiscardedCards.GetAmountOfCardsOfSuit(card.Suit));
    entry.Points3 += HighRank(card);
}

void LeadWithSideBoss(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    for (auto& entry : Among(rankedCards, analysis.BossCardsNotTrump)) ScoreSideBoss(analysis, entry);
    // The passes add up, so a side boss also collects the points given to all cards and to side
    // cards. A singleton in a suit the partner asks for gets 6 and 5 plus its low rank in Points2.
    for (auto& entry : rankedCards) entry.Points3 += LowRank(entry.Card);
    for (auto& entry : Among(rankedCards, analysis.OffSuitCards)) {
        if (analysis.OffSuitSingletonCards.Has(entry.Card)) entry.Points2 += 6;
        if (IsPartnerAskingFor(analysis, entry.Card.Suit)) entry.Points2 += LowRank(entry.Card) + 5;
        if (analysis.OffSuitKingXCombinations.Has(entry.Card)) entry.Points2 += 4;
    }
}

}  // namespace

void GivePointsGeneralLead(const PlayStateAnalysis& analysis, RankedCards& rankedCards) {
    const Suit trump = analysis.TrumpSuit;
    if (!analysis.TrumpBosses.IsEmpty()) return GivePointsToHighestTrump(rankedCards, analysis.TrumpBosses, trump);

    const bool hasSideCard = !analysis.OffSuitCards.IsEmpty();
    const bool isTrumpDrawn =
        analysis.IsKnownVoidOfTrump(analysis.NextRivalSeat) && analysis.IsKnownVoidOfTrump(analysis.PreviousRivalSeat);
    if (hasSideCard && isTrumpDrawn) return LeadWithTrumpDrawn(analysis, rankedCards);

    // With a side card to lead, one trump is marked down by 20 to stay beside the left, and the
    // search goes on because a side card must still be chosen.
    if (HasGuardedLeft(analysis.TrumpCards, analysis.TrumpBosses, trump)) {
        if (!hasSideCard) return GivePointsToLowestTrump(analysis, rankedCards);
        const Card& guard = analysis.TrumpCards.First();
        RankedCard::AddPoints1(-20, guard, rankedCards);
    }
    if (analysis.BossCardsNotTrump.IsEmpty()) return LeadWithoutBoss(analysis, rankedCards);
    // A leader holds four cards on the second trick, so three trumps leave one side card, which is
    // a boss. Trump bosses were dealt with at the top, so this comes down to the lowest trump.
    if (analysis.TrickCount == 2 && analysis.TrumpCards.Size() == 3) {
        return GivePointsForBossOrLowestTrump(analysis, rankedCards);
    }
    if (const auto king = FindKingOfAceKingDoubleton(analysis)) return RankedCard::AddPoints1(10, *king, rankedCards);
    LeadWithSideBoss(analysis, rankedCards);
}

}  // namespace EuchreGame::Ai
