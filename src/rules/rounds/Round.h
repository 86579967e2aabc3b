// One deal of a game, from the bidding to its points.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Describe.h"
#include "rules/match/IPlayerController.h"
#include "rules/rounds/Bidding.h"
#include "rules/rounds/Trick.h"

namespace EuchreGame {

/// Read through a const reference, it hands out only read-only tricks.
struct Round {
    Round() = default;
    explicit Round(const ConstPlayerList& players);

    /// Throws std::invalid_argument for an id that has no bid.
    BidInfo& GetBid(int id);
    const BidInfo& GetBid(int id) const;

    void AddTrick(TrickPtr trick) { _tricks.push_back(std::move(trick)); }
    /// In playing order.
    std::vector<ConstTrickPtr> Tricks() const { return {_tricks.begin(), _tricks.end()}; }
    int TrickCount() const { return static_cast<int>(_tricks.size()); }
    /// Null before the first trick.
    ConstTrickPtr GetCurrentTrick() const { return _tricks.empty() ? nullptr : _tricks.back(); }
    TrickPtr GetCurrentTrick() { return _tricks.empty() ? nullptr : _tricks.back(); }
    /// For callers that need a trick: throws InvalidOperation before the first.
    const Trick& CurrentTrick() const;
    Trick& CurrentTrick();
    bool IsComplete() const;
    /// Those played so far, in playing order.
    ConstCardList GetCards() const;

    void AddToDiscard(ConstCardPtr card) { Discard.push_back(std::move(card)); }
    void SetDealer(Seat dealer) { Dealer = dealer; }
    void SetTie(bool isTie) { IsTie = isTie; }
    void SetBidderTeam(TeamType bidders) { Bidders = bidders; }

    int GetTrickAmountForTeam(TeamType team) const;
    int GetTrickAmountForSeat(Seat seat) const;
    bool IsTeamGoingAlone(TeamType team) const;
    /// A seat whose partner plays alone takes no turn: it neither bids on nor plays a card.
    bool SitsOut(Seat seat) const;

    /// Sets `Winner` and adds the points. Throws when nobody made trump.
    void DecideRoundWinner();
    int GetScore(TeamType team) const { return Bidders == team ? BiddersScore : DefendersScore; }

    std::string ToString() const;

    /// In seat order.
    std::vector<BidInfo> Bids;
    EuchreGame::TrumpInfo TrumpInfo;
    /// The cards that are out of play, in the order in which they were set aside. They are never changed again.
    ConstCardList Discard;
    std::optional<TeamType> Bidders;
    std::optional<TeamType> Winner;
    Seat Dealer = Seat::Bottom;
    int BiddersScore = 0;
    int DefendersScore = 0;
    /// A misdeal: everyone passed twice.
    bool IsTie = false;

    static constexpr FieldNote FieldNotes[] = {{.Member = "_tricks", .Name = "Tricks"}};

private:
    std::vector<TrickPtr> _tricks;

    BOOST_DESCRIBE_CLASS(Round, (),
                         (Bids, TrumpInfo, Discard, Bidders, Winner, Dealer, BiddersScore, DefendersScore, IsTie), (),
                         (_tricks))
};

using RoundPtr = std::shared_ptr<Round>;
using ConstRoundPtr = std::shared_ptr<const Round>;

}  // namespace EuchreGame
