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

/// Read through a const reference, it hands out the up card read-only; it cannot be copied, as a copy would hand it
/// out changeable.
struct TrumpInfo {
    TrumpInfo() = default;
    TrumpInfo(const TrumpInfo&) = delete;
    TrumpInfo& operator=(const TrumpInfo&) = delete;
    TrumpInfo(TrumpInfo&&) = default;
    TrumpInfo& operator=(TrumpInfo&&) = default;

    void SetCandidate(CardPtr candidate);
    void ElectTrumpSuit(Suit trumpSuit);

    /// The up card, which the dealer may pick up.
    ConstCardPtr Candidate() const { return _candidate; }
    const CardPtr& Candidate() { return _candidate; }

    bool IsTrumpDecided = false;
    Rank CandidateRank = Rank::Nine;
    Suit CandidateSuit = Suit::Diamonds;
    /// Means nothing until `IsTrumpDecided`.
    Suit Trump = Suit::Diamonds;

    static constexpr FieldNote FieldNotes[] = {{.Member = "_candidate", .Name = "Candidate"}};

private:
    CardPtr _candidate;

    // One list for public and private members alike, because it is the order of the stored record.
    BOOST_DESCRIBE_CLASS(TrumpInfo, (), (), (), (IsTrumpDecided, _candidate, CandidateRank, CandidateSuit, Trump))
};

}  // namespace EuchreGame
