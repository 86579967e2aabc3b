/*
 * Keeps the bids and tricks of one deal and turns them into points. The constructor opens one bid
 * for each player, tricks are then appended as play goes on, and the last one added is the current
 * one. The counts rely on the winner stored in each trick, so those must be set, and `Bidders`
 * too, before `DecideRoundWinner` is called.
 */
#include "rules/rounds/Round.h"

#include <algorithm>
#include <stdexcept>

#include "base/Errors.h"
#include "base/text/Format.h"
#include "rules/Rules.h"

namespace EuchreGame {
namespace {

// Taking the list as `auto&` lets one body serve both `GetBid` overloads: a const list gives a
// const bid, a changeable list a changeable one.
auto& FindBid(auto& bids, int id) {
    const auto found = std::ranges::find(bids, id, &BidInfo::Id);
    if (found == bids.end()) throw std::invalid_argument(Format("Invalid player id: {0}", id));
    return *found;
}

// The list is const but its pointers are not, so the trick comes back changeable. The const
// `CurrentTrick` narrows it again.
Trick& LastOf(const std::vector<TrickPtr>& tricks) {
    if (tricks.empty()) throw InvalidOperation("The round has no trick yet.");
    return *tricks.back();
}

}  // namespace

Round::Round(const ConstPlayerList& players) {
    Bids.reserve(players.size());
    for (const IPlayerController* player : players) Bids.emplace_back(player->Id(), player->Seat());
}

BidInfo& Round::GetBid(int id) {
    return FindBid(Bids, id);
}

const BidInfo& Round::GetBid(int id) const {
    return FindBid(Bids, id);
}

const Trick& Round::CurrentTrick() const {
    return LastOf(_tricks);
}

Trick& Round::CurrentTrick() {
    return LastOf(_tricks);
}

bool Round::IsComplete() const {
    // Looks only at how many tricks were added, so the last one counts from the moment it is
    // appended. Whether its cards are all down is for `Trick::IsComplete` to say.
    return _tricks.size() == Rules::CardsHandAmount;
}

ConstCardList Round::GetCards() const {
    ConstCardList cards;
    cards.reserve(_tricks.size() * Rules::PlayersAmount);
    for (const TrickPtr& trick : _tricks) {
        for (const Turn& turn : trick->Turns) cards.push_back(turn.PlayedCard);
    }
    return cards;
}

int Round::GetTrickAmountForTeam(TeamType team) const {
    // A trick without a winner yields an empty optional, which equals no team, so a trick still in
    // play counts for neither side.
    return static_cast<int>(std::ranges::count(_tricks, std::optional(team), &Trick::GetWinnerTeam));
}

int Round::GetTrickAmountForSeat(Seat seat) const {
    return static_cast<int>(std::ranges::count(_tricks, std::optional(seat), &Trick::WinnerSeat));
}

bool Round::IsTeamGoingAlone(TeamType team) const {
    return std::ranges::any_of(
        Bids, [team](const BidInfo& bid) { return bid.IsAlone && TeamTypeHelper::GetTeamOf(bid.Seat) == team; });
}

bool Round::SitsOut(Seat seat) const {
    // The partner's bid decides, not the seat's own: the seat that goes alone plays on, and the
    // one opposite sits out.
    const Seat partner = TeamTypeHelper::GetOppositeSeat(seat);
    return std::ranges::any_of(Bids, [partner](const BidInfo& bid) { return bid.IsAlone && bid.Seat == partner; });
}

void Round::DecideRoundWinner() {
    if (!Bidders) throw InvalidOperation("A round that nobody bid cannot be scored.");

    const int us = GetTrickAmountForTeam(TeamType::Us);
    const int them = GetTrickAmountForTeam(TeamType::Them);
    // The majority of tricks wins, whoever bid: 3 for Us against 2 for Them gives Us. Equal
    // counts, such as 0 and 0, leave `Winner` empty.
    Winner = us == them ? std::nullopt : std::optional(us > them ? TeamType::Us : TeamType::Them);

    const int bidderTricks = GetTrickAmountForTeam(*Bidders);
    const bool isAlone = IsTeamGoingAlone(*Bidders);
    // Both scores are worked out from the bidders' tricks. They are added to what is there, so a
    // second call would count the round twice.
    BiddersScore += Rules::GetScoreForBidderTeam(bidderTricks, isAlone);
    DefendersScore += Rules::GetScoreForDefenderTeam(bidderTricks, isAlone);
}

std::string Round::ToString() const {
    std::string text = Format("\nDealer: {0}\n", Dealer);
    // There is no card to describe until a candidate is set, so an empty text takes its place.
    text += Format("\nTrump Candidate: {0}\n", TrumpInfo.Candidate() ? TrumpInfo.Candidate()->ToString() : "");
    text += Format("\nTrump: {0}\n", TrumpInfo.Trump);
    text += Format("\nBidderTeam: {0}\n", Bidders);

    text += "\nBids: \n";
    for (const BidInfo& bid : Bids) text += bid.ToString() + "\n";

    text += "\nTricks:\n";
    for (int number = 1; const TrickPtr& trick : _tricks) {
        text += Format("Trick #{0}\n", number++) + trick->ToString() + "\n";
    }

    text += Format("\n\nRound winner {0}", Winner);
    text += Format("\n Bidders Score {0}", BiddersScore);
    return text + Format("\n Defenders Score {0}", DefendersScore);
}

}  // namespace EuchreGame
