/*
 * Gives each card of a hand a fixed number of points and compares the sum with a threshold, to
 * decide whether a suit is worth calling and whether to play it without the partner. ShouldOrderUp
 * serves both bidding rounds and picks its threshold by the round and the rivals' score, while
 * ShouldGoAlone looks at the points, the number of trumps and the team's own score. No state is
 * kept between calls.
 */
#include "ai/bidding/AiBidScoreUniverse.h"

#include <cstdlib>

#include "ai/bidding/BidSteps.h"
#include "ai/cards/AiUtils.h"

namespace EuchreGame::Ai::AiBidScoreUniverse {

using namespace AiUtils;

namespace {

constexpr float RIGHT_BOWER = 10;
constexpr float LEFT_BOWER = 7;
constexpr float ACE_TRUMP = 6;
constexpr float KING_TRUMP = 5;
constexpr float QT9_TRUMP = 4;
constexpr float GREEN_ACE = 5;
constexpr float GREEN_KING = 1;
constexpr float NEXT_KING = 1;

constexpr float SEAT_1 = -2;
constexpr float SEAT_2 = 7.5f;
constexpr float SEAT_3 = -2;
constexpr float SEAT_4 = 3.75f;

constexpr float MINIMUM_FIRST_ROUND = 21;
constexpr float MINIMUM_SECOND_ROUND = 16;
constexpr float MINIMUM_CONSERVATIVE = 23;
constexpr float MINIMUM_AGGRESSIVE = 16;
constexpr float MINIMUM_GO_ALONE = 24;

// The bowers must be tested first: the left bower carries the next suit, so the later tests would
// take it for a side Jack worth 0. With hearts as trump, the two red Jacks, the Ace of spades and
// the King of clubs make 10 + 7 + 5 + 1 = 23.
float CardPoints(const Card& card, Suit trumpSuit) {
    if (card.IsRightBower(trumpSuit)) return RIGHT_BOWER;
    if (card.IsLeftBower(trumpSuit)) return LEFT_BOWER;
    if (card.Suit == trumpSuit) {
        if (card.Rank == Rank::Ace) return ACE_TRUMP;
        return card.Rank == Rank::King ? KING_TRUMP : QT9_TRUMP;
    }
    const bool isGreen = IsGreenSuit(card.Suit, trumpSuit);
    if (card.Rank == Rank::King) return isGreen ? GREEN_KING : NEXT_KING;
    return card.Rank == Rank::Ace && isGreen ? GREEN_ACE : 0;
}

bool IsCloseMidGame(const BidStateAnalysis& analysis) {
    const int rival = analysis.RivalTeamScore;
    return rival >= 5 && rival <= 7 && std::abs(analysis.MyTeamScore - rival) <= 2;
}

}  // namespace

float GetCardScore(const CardGroup& hand, Suit trumpSuit) {
    float points = 0;
    for (const Card& card : hand) points += CardPoints(card, trumpSuit);
    return points;
}

float GetTablePositionScore(int tablePosition) {
    return PositionTable{{SEAT_1, SEAT_2, SEAT_3, SEAT_4}}[tablePosition];
}

bool ShouldOrderUp(const BidStateAnalysis& analysis, const CardGroup& hand, Suit trumpSuit) {
    const int trumps = GetTrumpCards(hand, trumpSuit).Size();
    // One trump is refused whatever the points: the right bower and two green Aces make 20, which
    // would pass the second round's 16.
    if (trumps < 2) return false;

    const float points = GetCardScore(hand, trumpSuit);
    if (analysis.IsTrumpDecision) {
        // At 6 to 6 the third seat's 17 points drop to 15 and fail, while another seat would call
        // with them.
        const float correction = analysis.IsThirdPlayer() && IsCloseMidGame(analysis) ? SEAT_3 : 0;
        return points + correction >= MINIMUM_SECOND_ROUND;
    }
    if (analysis.IsSecondPlayer() && analysis.MyTeamScore <= 7 && analysis.CandidateTrump.Rank == Rank::Jack) {
        return false;  // the dealer may want to go alone with it
    }
    // Only the default case weighs the seat. There the first and third seats need 23 points, the
    // second 13.5 and the dealer 17.25.
    switch (analysis.RivalTeamScore) {
        case 9: return points >= MINIMUM_AGGRESSIVE;
        case 8: return points >= MINIMUM_CONSERVATIVE || (trumps >= 3 && HasRightBower(hand, trumpSuit));
        default: return points + GetTablePositionScore(analysis.TablePosition) >= MINIMUM_FIRST_ROUND;
    }
}

bool ShouldGoAlone(const CardGroup& hand, Suit trumpSuit, int playerTeamScore) {
    if (playerTeamScore > 7) return false;
    // Four trumps are enough by themselves: King, Queen, Ten and Nine make only 17 points.
    return GetCardScore(hand, trumpSuit) >= MINIMUM_GO_ALONE || GetTrumpCards(hand, trumpSuit).Size() >= 4;
}

}  // namespace EuchreGame::Ai::AiBidScoreUniverse
