/*
 * Weighs a hand by adding up scores for its cards, the seat and the match, and compares the sum
 * with a minimum for the seat. The first round scores the up card's suit on the hand as it would
 * be after the pick-up; the second tries a preferred suit and then, under stricter terms, one
 * other. The Consider functions turn these scores into a Call, which CheckSanity may still weaken
 * before it becomes the decision. The card points of AiBidScoreUniverse act as a second gate,
 * above all for going alone.
 */
#include "ai/bidding/AiHardBid.h"

#include <cstdlib>

#include "ai/AiSanityCheck.h"
#include "ai/bidding/AiBidScore.h"
#include "ai/bidding/AiBidScoreUniverse.h"
#include "ai/bidding/BidSteps.h"
#include "ai/cards/AiUtils.h"
#include "base/Random.h"

namespace EuchreGame::Ai::AiHardBid {

using namespace AiBidScore;
using namespace AiUtils;

namespace {

// Otherwise applies to a position outside 1 to 4 and is as strict as the third seat.
constexpr PositionTable MinimumPointsToCall{.Values = {2.25f, 2, 2.75f, 2}, .Otherwise = 2.75f};
constexpr float MinimumPointsToCallOtherSuit = 3;
constexpr float WaitForNextSuitBelow = 2.75f;
constexpr float MinimumHandScoreToGoAlone = 3.1f;
constexpr float MinimumHandScoreToLeaveUserOut = 4;
constexpr float MinimumGoAloneScore = 3.5f;
constexpr float SanityCheckChance = 0.5f;

enum class Call { Pass, WithPartner, Alone };

float ScoreOrderUp(const BidStateAnalysis& analysis, const CardGroup& hand) {
    const Card& upCard = analysis.CandidateTrump;
    return GetBasicScore(hand, upCard.Suit) + GetTablePositionScore(analysis.TablePosition) +
           GetCardsCombinationsScore(hand, upCard.Suit) +
           GetMatchPointsScore(analysis.MyTeamScore, analysis.RivalTeamScore, false) +
           GetCandidateTrumpScore(analysis.TablePosition, upCard.Rank);
}

float ScoreSecondRoundCall(const BidStateAnalysis& analysis, const CardGroup& hand, Suit suit) {
    return GetBasicScore(hand, suit) + GetTablePositionScore(analysis.TablePosition) +
           GetCardsCombinationsScore(hand, suit, analysis.CandidateTrump) +
           GetTrumpDecisionScore(analysis.TablePosition, analysis.CandidateTrump.Suit, suit) +
           GetMatchPointsScore(analysis.MyTeamScore, analysis.RivalTeamScore, true);
}

/// The first seat also speaks first in the second round, so it can afford to wait for a better suit.
bool ShouldWaitForNextSuit(const BidStateAnalysis& analysis, const CardGroup& hand, float orderUpScore) {
    const Suit next = GetNextSuit(analysis.CandidateTrump.Suit);
    const float nextScore = ScoreSecondRoundCall(analysis, hand, next);
    // Waiting makes sense only if the next suit scores at least as well. Then a weak order-up or a
    // lone hand in the next suit tips the balance: with 2.5 now and 2.6 in the next suit the seat
    // passes, but with 2.9 now and 3 there it waits only for a lone hand.
    if (nextScore < orderUpScore) return false;
    return orderUpScore < WaitForNextSuitBelow || ShouldGoAlone(analysis, hand, nextScore, next);
}

Call ConsiderUpCard(const BidStateAnalysis& analysis, const CardGroup& hand) {
    const Suit suit = analysis.CandidateTrump.Suit;
    const float score = ScoreOrderUp(analysis, hand);
    if (score < GetMinimumPointsToCallTrump(analysis)) return Call::Pass;
    if (!AiBidScoreUniverse::ShouldOrderUp(analysis, hand, suit)) return Call::Pass;
    if (analysis.IsFirstPlayer() && ShouldWaitForNextSuit(analysis, hand, score)) return Call::Pass;
    if (ShouldGoAlone(analysis, hand, score, suit)) return Call::Alone;
    // Under the Canadian loner rule the dealer's partner may order up only to play alone, so a
    // hand that needs its partner passes.
    return analysis.IsCanadianLonerSeat() ? Call::Pass : Call::WithPartner;
}

Call ConsiderPreferredSuit(const BidStateAnalysis& analysis, const CardGroup& hand, Suit suit) {
    const float score = ScoreSecondRoundCall(analysis, hand, suit);
    // Two trumps and the seat's minimum are enough here; unlike the other suit, the preferred one
    // need not pass ShouldOrderUp.
    if (score < GetMinimumPointsToCallTrump(analysis) || GetTrumpCards(hand, suit).Size() < 2) return Call::Pass;
    return ShouldGoAlone(analysis, hand, score, suit) ? Call::Alone : Call::WithPartner;
}

bool IsSafeCall(const BidStateAnalysis& analysis, const CardGroup& hand, Suit suit) {
    // The up card counts as gone, which matters when it is the left bower of the called suit. If
    // the Jack of diamonds was turned down, the right bower, Ace and King of hearts are three
    // bosses; without that knowledge the count would stop at the right bower.
    return GetTrumpBossCards(hand, suit, {analysis.CandidateTrump}).Size() > 2 ||
           GetTrumpCards(hand, suit).Size() > 3 || AiBidScoreUniverse::ShouldGoAlone(hand, suit, analysis.MyTeamScore);
}

Call ConsiderOtherSuit(const BidStateAnalysis& analysis, const CardGroup& hand, Suit suit) {
    const float score = ScoreSecondRoundCall(analysis, hand, suit);
    if (score < GetMinimumPointsToCallTrump(analysis)) return Call::Pass;
    if (!AiBidScoreUniverse::ShouldOrderUp(analysis, hand, suit)) return Call::Pass;
    if (ShouldGoAlone(analysis, hand, score, suit)) return Call::Alone;

    // The other suit must clear a second bar. In a tight match the make-up of the hand decides,
    // and otherwise the score must reach 3: a dealer with 2.5 is above the seat's minimum of 2 but
    // still passes.
    const bool isStrongEnough = ShouldPlayConservative(analysis.MyTeamScore, analysis.RivalTeamScore)
                                    ? IsSafeCall(analysis, hand, suit)
                                    : score >= MinimumPointsToCallOtherSuit;
    return isStrongEnough ? Call::WithPartner : Call::Pass;
}

/// The user's partner never makes a thin call; the other seats let one through half of the time.
Call CheckSanity(const BidStateAnalysis& analysis, const CardGroup& hand, Suit suit, Call call) {
    // The number is drawn before the call is looked at, so even a pass uses one up. Moving the
    // draw into the last return would shift the sequence for all other users of the shared
    // generator.
    const bool isCareful = analysis.IsHumanPartner || Random::Shared().Value() <= SanityCheckChance;
    // A lone call that fails its check becomes a call with the partner and is not put to
    // CanOrderUp as well.
    if (call == Call::Alone) return AiSanityCheck::CanGoAlone(hand, suit) ? Call::Alone : Call::WithPartner;
    return isCareful && !AiSanityCheck::CanOrderUp(hand, suit) ? Call::Pass : call;
}

CardGroup SideCardsInSuitsOfLength(const CardGroup& hand, Suit trumpSuit, int length) {
    // The left bower is filed under trump, so it does not lengthen its printed suit: with hearts
    // as trump, the Jack and Nine of diamonds leave the Nine as a singleton.
    const auto bySuit = GetCardsBySuit(hand, trumpSuit);
    CardGroup cards;
    for (const Suit suit : SuitHelper::GetAllSuits()) {
        if (suit != trumpSuit && bySuit[suit].Size() == length) cards.Add(bySuit[suit]);
    }
    return cards;
}

}  // namespace

AiBiddingDecisionInfo GetBidDecision(const BidStateAnalysis& analysis, const CardGroup& playerHand) {
    if (analysis.WouldGiveDealerTheRightBower()) return {};

    const auto hand = HandAfterPickUp(analysis, playerHand, GetDealerDiscardCard);
    const Call call = CheckSanity(analysis, hand, analysis.CandidateTrump.Suit, ConsiderUpCard(analysis, hand));
    if (call == Call::Pass) return {};
    return {BidDecisionType::OrderUp, call == Call::Alone};
}

AiTrumpDecisionInfo GetTrumpDecision(const BidStateAnalysis& analysis, const CardGroup& playerHand) {
    const auto [preferred, other] =
        ChooseSuitsToCall(analysis, [&](Suit green) { return ScoreSecondRoundCall(analysis, playerHand, green); });

    Suit suit = preferred;
    Call call = ConsiderPreferredSuit(analysis, playerHand, suit);
    if (call == Call::Pass) {
        suit = other;
        call = ConsiderOtherSuit(analysis, playerHand, suit);
    }
    // The check comes after the choice of suit, so a preferred suit that it rejects ends in a pass
    // and the other suit is not tried.
    call = CheckSanity(analysis, playerHand, suit, call);
    if (call == Call::Pass) return {};
    return {TrumpDecisionTypeHelper::SuitToDecision(suit), call == Call::Alone};
}

Card GetDealerDiscardCard(const CardGroup& playerHand, const Card& candidateTrump) {
    const Suit trump = candidateTrump.Suit;
    // A lone Ace is kept here, and a green singleton goes before one of the next suit even if it
    // ranks higher. With hearts as trump, a hand of King and Ten of hearts, Ace of spades, Queen
    // of clubs and Nine of diamonds gives up the Queen.
    const auto singletons =
        SideCardsInSuitsOfLength(playerHand, trump, 1).Where([](const Card& card) { return card.Rank != Rank::Ace; });
    const auto greenSingletons = singletons.Where([=](const Card& card) { return IsGreenSuit(card.Suit, trump); });
    if (!greenSingletons.IsEmpty()) return GetLowestRankCard(greenSingletons);
    if (!singletons.IsEmpty()) return GetLowestRankCard(singletons);

    const auto doubletons = SideCardsInSuitsOfLength(playerHand, trump, 2);
    if (!doubletons.IsEmpty()) return GetLowestRankCard(doubletons);
    // Reached when the side cards are lone Aces or suits of three or more, or when there are none.
    // A lone Ace beside four trumps is thus given up before a trump. The fallback is worked out in
    // either case, so the hand must not be empty.
    return GetLowestRankNonTrumpCard(playerHand, trump).value_or(GetLowestRankCard(playerHand));
}

float GetMinimumPointsToCallTrump(const BidStateAnalysis& analysis) {
    return MinimumPointsToCall[analysis.TablePosition];
}

float GetMinimumHandScoreToGoAlone(const BidStateAnalysis& analysis) {
    return analysis.IsHumanPartner ? MinimumHandScoreToLeaveUserOut : MinimumHandScoreToGoAlone;
}

bool ShouldGoAlone(const BidStateAnalysis& analysis, const CardGroup& playerHand, float handScore, Suit trumpSuit) {
    const int own = analysis.MyTeamScore;
    const int rival = analysis.RivalTeamScore;
    if (!AiBidScoreUniverse::ShouldGoAlone(playerHand, trumpSuit, own)) return false;

    // With both teams at 4 or less, or a lead of 5 or more, the card points alone decide. At 5 to
    // 5 the hand must also reach 3.1, or 4 when the user would have to sit out, and a go-alone
    // score of 3.5.
    const bool isLittleAtStake = (own <= 4 && rival <= 4) || own - rival > 4;
    return isLittleAtStake || (handScore >= GetMinimumHandScoreToGoAlone(analysis) &&
                               GetGoAloneScore(analysis, playerHand, trumpSuit) >= MinimumGoAloneScore);
}

bool ShouldPlayConservative(int playerScore, int rivalScore) {
    const auto isMidGame = [](int score) { return score >= 4 && score <= 7; };
    // The middle scores run from 4 to 7, so 4 to 6 is close and 4 to 7 is not. A rival score of 9
    // does not call for caution, in line with the low minimum that ShouldOrderUp sets there.
    return rivalScore == 8 ||
           (isMidGame(playerScore) && isMidGame(rivalScore) && std::abs(playerScore - rivalScore) <= 2);
}

}  // namespace EuchreGame::Ai::AiHardBid
