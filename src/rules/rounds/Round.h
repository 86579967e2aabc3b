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

struct Round {
    Round() = default;
    explicit Round(const PlayerList& players);

    /// Throws std::invalid_argument for an id that has no bid.
    BidInfo& GetBid(int id);
    const BidInfo& GetBid(int id) const;

    void AddTrick(TrickPtr trick) { Tricks.push_back(std::move(trick)); }
    /// Null before the first trick.
    TrickPtr GetCurrentTrick() const { return Tricks.empty() ? nullptr : Tricks.back(); }
    /// For callers that need a trick: throws InvalidOperation before the first.
    const Trick& CurrentTrick() const;
    Trick& CurrentTrick();
    bool IsComplete() const;
    /// Those played so far, in playing order.
    CardList GetCards() const;

    void AddToDiscard(CardPtr card) { Discard.push_back(std::move(card)); }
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
    /// The cards that are out of play, in the order in which they were set aside.
    CardList Discard;
    std::optional<TeamType> Bidders;
    std::optional<TeamType> Winner;
    Seat Dealer = Seat::Bottom;
    int BiddersScore = 0;
    int DefendersScore = 0;
    /// A misdeal: everyone passed twice.
    bool IsTie = false;
    std::vector<TrickPtr> Tricks;
};
BOOST_DESCRIBE_STRUCT(Round, (),
                      (Bids, TrumpInfo, Discard, Bidders, Winner, Dealer, BiddersScore, DefendersScore, IsTie, Tricks))

using RoundPtr = std::shared_ptr<Round>;

}  // namespace EuchreGame
