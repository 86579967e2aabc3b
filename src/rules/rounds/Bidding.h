// What a seat can say in the two bidding rounds, what each has said, and what came of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Describe.h"
#include "rules/Seat.h"
#include "rules/cards/Card.h"

namespace EuchreGame {

/// The first round, on the up card.
enum class BidDecisionType { Pass, OrderUp };
BOOST_DESCRIBE_ENUM(BidDecisionType, Pass, OrderUp)

/// The second round. The suits have the numbers that they have in `Suit`.
enum class TrumpDecisionType { Diamonds, Hearts, Clubs, Spades, Pass = 5 };
BOOST_DESCRIBE_ENUM(TrumpDecisionType, Diamonds, Hearts, Clubs, Spades, Pass)

namespace TrumpDecisionTypeHelper {

constexpr TrumpDecisionType SuitToDecision(Suit suit) {
    return static_cast<TrumpDecisionType>(suit);
}

/// A pass is drawn like any other decision. Throws when none is left.
TrumpDecisionType GetRandomExcept(const std::vector<TrumpDecisionType>& exceptions);

}  // namespace TrumpDecisionTypeHelper

/// One seat's bidding in one round.
struct BidInfo {
    BidInfo() = default;
    BidInfo(int id, EuchreGame::Seat seat) : Id(id), Seat(seat) {}

    void SetBiddingDecision(BidDecisionType bidDecision);
    void SetTrumpDecision(TrumpDecisionType trumpDecision);
    void SetAlone(bool value) { IsAlone = value; }
    std::string ToString() const;

    bool HasAskedTrumpChoice = false;
    bool HasAskedOrderedUpChoice = false;
    bool IsAlone = false;
    int Id = 0;
    EuchreGame::Seat Seat = Seat::Bottom;
    std::optional<BidDecisionType> BidDecision;
    std::optional<TrumpDecisionType> TrumpDecision;
};
BOOST_DESCRIBE_STRUCT(BidInfo, (),
                      (HasAskedTrumpChoice, HasAskedOrderedUpChoice, IsAlone, Id, Seat, BidDecision, TrumpDecision))

struct TrumpInfo {
    void SetCandidate(CardPtr candidate);
    void ElectTrumpSuit(Suit trumpSuit);

    bool IsTrumpDecided = false;
    /// The up card.
    CardPtr Candidate;
    Rank CandidateRank = Rank::Nine;
    Suit CandidateSuit = Suit::Diamonds;
    /// Means nothing until `IsTrumpDecided`.
    Suit Trump = Suit::Diamonds;
};
BOOST_DESCRIBE_STRUCT(TrumpInfo, (), (IsTrumpDecided, Candidate, CandidateRank, CandidateSuit, Trump))

}  // namespace EuchreGame
