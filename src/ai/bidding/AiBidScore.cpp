/*
 * Rates a hand for a given trump suit as small floats, where more means a better bid. Each public
 * function gives one part, such as the cards, their combinations, the seat or the match score, and
 * keeps no state between calls. The go-alone score is built separately, from a march score that is
 * then adjusted for match and seat.
 */
#include "ai/bidding/AiBidScore.h"

#include "ai/bidding/BidSteps.h"
#include "ai/cards/AiUtils.h"
#include "ai/cards/MarchScore.h"

namespace EuchreGame::Ai::AiBidScore {

using namespace AiUtils;

namespace {

constexpr float RIGHT_BOWER = 1;
constexpr float LEFT_BOWER = 0.75f;
constexpr float AKQ_TRUMP = 0.5f;
constexpr float T9_TRUMP = 0.25f;
constexpr float OFF_SUIT_ACE = 0.75f;
constexpr float OTHER_CARD_OFF_SUIT_ACE = -0.25f;
constexpr float SINGLETON_NEXT_ACE = -0.25f;
constexpr float VOID_SUIT = 0.25f;
constexpr float TWO_SUITED_HAND = 0.75f;

// `TrumpCombinationScore` gives at most one of these to a hand, on top of the values of the single
// cards. The exception is `SINGLETON_GREEN_ACE`, which is added for each such ace.
constexpr float SINGLE_TRUMP = -0.5f;
constexpr float BOWER_AND_TRUMP = 0.25f;
constexpr float TWO_TRUMPS_AND_SINGLETON_ACE = 0.5f;
constexpr float TWO_TRUMPS_AND_TWO_OR_MORE_OFF_SUIT_ACES = 0.5f;
constexpr float THREE_TRUMPS = 0.5f;
constexpr float THREE_TRUMPS_WITH_BOWER = 0.75f;
constexpr float THREE_TRUMPS_BOSSES = 1;
constexpr float FOUR_TRUMPS = 0.75f;
constexpr float FOUR_TRUMPS_WITH_BOWER = 1;
constexpr float SINGLETON_GREEN_ACE = 0.25f;

constexpr float SEAT_1 = 0.25f;
constexpr float SEAT_2 = 0.5f;
constexpr float SEAT_3 = 0;
constexpr float SEAT_4 = 0.5f;
constexpr float SEAT_1_3_UP_CARD_AKQ = -0.25f;
constexpr float SEAT_1_3_UP_CARD_J = -0.75f;

constexpr float TRUMP_DECISION_ANY_SEAT = 0.25f;
constexpr float TRUMP_DECISION_SEAT_1_NEXT_CALL = 0.75f;
constexpr float TRUMP_DECISION_SEAT_2_REVERSE_NEXT_CALL = 0.75f;
constexpr float TRUMP_DECISION_SEAT_3_NEXT_CALL = 0.25f;
constexpr float TRUMP_DECISION_SEAT_4_REVERSE_NEXT_CALL = 0.25f;

constexpr float RIVAL_SCORE_9 = 0.25f;
constexpr float RIVAL_SCORE_8 = -0.25f;
constexpr float RIVAL_SCORE_67_TRUMP_DECISION = 0.5f;
constexpr float RIVAL_WINNING = 0.25f;
constexpr float TEAM_SCORE_9 = 0.25f;
constexpr float TEAM_SCORE_9_AND_RIVAL_69 = 0.5f;

constexpr PositionTable NextCallScores{{TRUMP_DECISION_SEAT_1_NEXT_CALL, TRUMP_DECISION_ANY_SEAT,
                                        TRUMP_DECISION_SEAT_3_NEXT_CALL, TRUMP_DECISION_ANY_SEAT}};
constexpr PositionTable ReverseNextCallScores{{TRUMP_DECISION_ANY_SEAT, TRUMP_DECISION_SEAT_2_REVERSE_NEXT_CALL,
                                               TRUMP_DECISION_ANY_SEAT, TRUMP_DECISION_SEAT_4_REVERSE_NEXT_CALL}};
constexpr PositionTable GoAlonePositionScores{{0.5f, 0, -2, 0.5f}};

float TrumpScore(const Card& trump, Suit trumpSuit) {
    // The bowers are tested first, because the rank test below would rate a Jack as only 0.5.
    if (trump.IsRightBower(trumpSuit)) return RIGHT_BOWER;
    if (trump.IsLeftBower(trumpSuit)) return LEFT_BOWER;
    return trump.Rank <= Rank::Ten ? T9_TRUMP : AKQ_TRUMP;
}

// Each further card of the ace's suit costs 0.25: one companion leaves 0.5, and three leave
// nothing. A lone ace keeps the full 0.75 in a green suit and gets 0.5 otherwise.
float SideAceScore(const Card& ace, const CardGroup& hand, Suit trumpSuit) {
    const int companions = hand.GetAmountOfCardsOfSuit(ace.Suit) - 1;
    if (companions > 0) return OFF_SUIT_ACE + static_cast<float>(companions) * OTHER_CARD_OFF_SUIT_ACE;
    return IsGreenSuit(ace.Suit, trumpSuit) ? OFF_SUIT_ACE : OFF_SUIT_ACE + SINGLETON_NEXT_ACE;
}

// Two suits held give 2 * 0.25 + 0.75 = 1.25, more than the 0.75 for a single suit. Three suits
// give 0.25.
float ShapeScore(int suitsHeld) {
    const float voids = static_cast<float>(Rules::SuitAmount - suitsHeld) * VOID_SUIT;
    return suitsHeld == 2 ? voids + TWO_SUITED_HAND : voids;
}

// The first match wins, so the order matters: three bosses score 1 even among four trumps without
// a bower, which would otherwise get 0.75. A hand with no trumps takes the same -0.5 as one with a
// single trump.
float TrumpCombinationScore(const CardGroup& trumps, Suit trumpSuit, int bosses, int sideAces, int loneAces) {
    const bool hasBower = HasEitherBower(trumps, trumpSuit);
    if (bosses >= 3) return THREE_TRUMPS_BOSSES;
    if (trumps.Size() >= 4) return hasBower ? FOUR_TRUMPS_WITH_BOWER : FOUR_TRUMPS;
    if (trumps.Size() == 3) return hasBower ? THREE_TRUMPS_WITH_BOWER : THREE_TRUMPS;
    if (trumps.Size() < 2) return SINGLE_TRUMP;
    if (hasBower) return BOWER_AND_TRUMP;
    if (loneAces >= 1) return TWO_TRUMPS_AND_SINGLETON_ACE;
    return sideAces >= 2 ? TWO_TRUMPS_AND_TWO_OR_MORE_OFF_SUIT_ACES : 0;
}

/// A team that is behind takes more risks for four points, and one that needs only two takes none.
float GoAloneMatchAdjustment(int own, int rival) {
    const auto deficit = static_cast<float>(rival - own);
    // Tested before the rival's score, so 8 to 9 gives -3 too.
    if (own >= 8) return -3;
    if (rival >= 8) {
        if (own == 7) return 0;
        // At 6 to 8 this gives 1.5, at 2 to 8 it gives 2.5, and beyond a deficit of 7 it stays at
        // 3.
        return deficit > 7 ? 3 : 1.5f + 0.25f * (deficit - 2);
    }
    if (rival >= 5) {
        if (own >= 6) return 0;
        // The deficit is a float, so nothing is truncated: 5 to 5 gives 0.6, and 2 to 7 gives 1.6.
        return deficit > 6 ? 2 : 1 + (deficit - 2) / 5;
    }
    // A lead makes this negative: 6 to 4 gives -0.5, and 7 to 1 reaches the floor of -1.5.
    if (own >= 6) return deficit < -5 ? -1.5f : 0.25f * deficit;
    return own == 5 ? 0 : 1;
}

}  // namespace

float GetBasicScore(const CardGroup& hand, Suit trumpSuit) {
    const auto trumps = GetTrumpCards(hand, trumpSuit);
    float score = 0;
    for (const Card& trump : trumps) score += TrumpScore(trump, trumpSuit);
    for (const Card& ace : GetNonTrumpAceCards(hand, trumpSuit)) score += SideAceScore(ace, hand, trumpSuit);
    // Voids pay through ruffing, so shape counts only with two trumps or more. Right bower, King
    // and Nine of trumps, a lone green ace and a card of a third suit make 1 + 0.5 + 0.25 + 0.75,
    // plus 0.25 for the void: 2.75.
    if (trumps.Size() >= 2) score += ShapeScore(CountSuits(hand, trumpSuit));
    return score;
}

float GetCardsCombinationsScore(const CardGroup& hand, Suit trumpSuit, std::optional<Card> discardedCandidateTrump) {
    const auto trumps = GetTrumpCards(hand, trumpSuit);
    // A candidate that was turned down is passed on as out of play when the boss trumps are
    // counted.
    const auto knownOut = discardedCandidateTrump ? CardGroup{*discardedCandidateTrump} : CardGroup();
    const int bosses = GetTrumpBossCards(trumps, trumpSuit, knownOut).Size();
    const auto aces = GetNonTrumpAceCards(hand, trumpSuit);
    const auto loneAces = aces.Where([&](const Card& ace) { return hand.GetAmountOfCardsOfSuit(ace.Suit) == 1; });

    float score = TrumpCombinationScore(trumps, trumpSuit, bosses, aces.Size(), loneAces.Size());
    // Comes on top of the combination: two trumps without a bower and one lone green ace make 0.5
    // + 0.25 = 0.75.
    for (const Card& ace : loneAces) {
        if (IsGreenSuit(ace.Suit, trumpSuit)) score += SINGLETON_GREEN_ACE;
    }
    return score;
}

float GetGoAloneScore(const BidStateAnalysis& analysis, const CardGroup& playerHand, Suit trumpSuit) {
    // The up card is out of play once it is turned down, and when its dealer would sit out behind a lone partner.
    const bool isUpCardOut = analysis.IsTrumpDecision || analysis.IsSecondPlayer();
    const auto knownOut = isUpCardOut ? CardGroup{analysis.CandidateTrump} : CardGroup();
    const int bosses = GetTrumpBossCards(playerHand, trumpSuit, knownOut).Size();
    const float base = GetMarchScore(playerHand, trumpSuit, bosses, GetNonTrumpAceCards(playerHand, trumpSuit).Size());
    // Stops here so that a favourable match score or seat cannot lift a hand that has no march
    // score.
    if (base <= 0) return 0;

    const float score = base + GoAloneMatchAdjustment(analysis.MyTeamScore, analysis.RivalTeamScore);
    // The seat changes positive scores only. A base of 2 at 0 to 0 becomes 3, then 3.5 in a seat
    // rated 0.5; at 8 points it becomes -1 and is returned as it is.
    return score <= 0 ? score : score + GoAlonePositionScores[analysis.TablePosition];
}

float GetTablePositionScore(int tablePosition) {
    return PositionTable{{SEAT_1, SEAT_2, SEAT_3, SEAT_4}}[tablePosition];
}

// The first match wins: 9 to 9 gives 0.5 by the team's own score. At 7 to 6 the second round still
// gives 0.5 although the team leads, while the first round gives 0.
float GetMatchPointsScore(int myTeamPoints, int rivalTeamPoints, bool isTrumpDecision) {
    if (myTeamPoints == 9) return rivalTeamPoints >= 6 ? TEAM_SCORE_9_AND_RIVAL_69 : TEAM_SCORE_9;
    if (rivalTeamPoints == 9) return RIVAL_SCORE_9;
    if (rivalTeamPoints == 8) return RIVAL_SCORE_8;
    if (rivalTeamPoints >= 6 && isTrumpDecision) return RIVAL_SCORE_67_TRUMP_DECISION;
    return myTeamPoints < rivalTeamPoints ? RIVAL_WINNING : 0;
}

float GetCandidateTrumpScore(int tablePosition, Rank trumpRank) {
    // Seats 1 and 3 play against the dealer, who takes the up card when it is ordered up. A high
    // one strengthens the rivals, and a Jack most, as it becomes the right bower.
    if ((tablePosition != 1 && tablePosition != 3) || trumpRank <= Rank::Ten) return 0;
    return trumpRank == Rank::Jack ? SEAT_1_3_UP_CARD_J : SEAT_1_3_UP_CARD_AKQ;
}

float GetTrumpDecisionScore(int tablePosition, Suit discardedSuit, Suit trumpSuit) {
    // Any suit but the next one is rated as a reverse call, without a check that it differs from
    // the suit turned down. Seat 1 gets 0.75 for the next suit and 0.25 for another.
    return (trumpSuit == GetNextSuit(discardedSuit) ? NextCallScores : ReverseNextCallScores)[tablePosition];
}

}  // namespace EuchreGame::Ai::AiBidScore
