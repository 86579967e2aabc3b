// The situation of a seat that has to bid.
#pragma once

#include "rules/cards/Card.h"

namespace EuchreGame {

class IGame;
class IPlayerController;

namespace Ai {

struct BidStateAnalysis {
    BidStateAnalysis() = default;
    BidStateAnalysis(const IGame& game, const IPlayerController& controller, bool isTrumpDecision);

    bool IsFirstPlayer() const { return TablePosition == 1; }
    bool IsSecondPlayer() const { return TablePosition == 2; }
    bool IsThirdPlayer() const { return TablePosition == 3; }
    bool IsDealer() const { return TablePosition == 4; }

    /// The dealer's opponents try the next suit first: a dealer who turns a suit down is weak in that colour.
    bool PrefersNextSuit() const { return IsFirstPlayer() || IsThirdPlayer(); }
    bool WouldGiveDealerTheRightBower() const { return !IsDealer() && CandidateTrump.Rank == Rank::Jack; }
    bool IsCanadianLonerSeat() const { return IsCanadianLonerRuleActive && IsSecondPlayer(); }

    /// From 1, left of the dealer, to 4.
    int TablePosition = 0;
    bool IsHumanPartner = false;
    int MyTeamScore = 0;
    int RivalTeamScore = 0;
    /// The up card.
    Card CandidateTrump;
    bool IsCanadianLonerRuleActive = false;
    bool IsStickTheDealerRuleActive = false;
    /// The second bidding round.
    bool IsTrumpDecision = false;
};

}  // namespace Ai
}  // namespace EuchreGame
