// A deal in mid-play, written as text.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "ai/AiFactory.h"
#include "ai/cards/CardGroup.h"
#include "ai/play/PlayStateAnalysis.h"
#include "support/QuietTable.h"

namespace EuchreGame::Ai {

// Rebuilds the list with const cards, the form CardGroup takes.
inline CardGroup GroupOf(std::string_view cards) {
    const CardList group = CardsOf(cards);
    return CardGroup(ConstCardList(group.begin(), group.end()));
}

inline std::string TextOf(const CardGroup& cards) {
    return Join(" ", cards);
}

/// Hearts are trump: ordered up if the up card is a heart, and otherwise named in the second round.
struct Contract {
    Seat Bidder;
    bool IsAlone = false;
    std::string_view UpCard = "9H";
};

/// Right deals. `played` is every card so far, from Bottom's lead on; `hand` goes to the seat whose turn it then is.
class Position {
public:
    Position(const Contract& contract, std::string_view played, std::string_view hand)
        : _table(Seat::Right, contract.UpCard) {
        // The order matters: trump must be set before tricks can be judged, and the seat to
        // receive the hand is known only after the play. What is playable depends on both the
        // trick on the table and that hand.
        Bid(contract);
        Play(played, contract.IsAlone);
        _table.Give(Player().Seat(), hand);
        for (const auto& card : HandHelper::GetPlayableCards(_table.Game.MutableHand(Player().Seat()), _table.Game)) {
            card->SetIsPlayableThisTurn(true);
        }
    }

    const IPlayerController& Player() const { return _table.Game.DealerLogic().GetCurrentPlayer(); }
    IPlayerController& MutablePlayer() { return _table.Game.MutablePlayer(Player().Seat()); }
    PlayStateAnalysis Analysis() const { return {_table.Game, Player()}; }
    std::string Choice(AiType level) const {
        return AiFactory::Create(level, _table.Game, Player())->AnaliseCardToPlay()->ToString();
    }

private:
    void Bid(const Contract& contract) {
        BidInfo& bid = _table.Game.MutableBid(contract.Bidder);
        const bool isOrderedUp = CardOf(contract.UpCard)->Suit == Suit::Hearts;
        // A bidder who names trump in the second round is also entered as having passed in the
        // first.
        bid.SetBiddingDecision(isOrderedUp ? BidDecisionType::OrderUp : BidDecisionType::Pass);
        if (!isOrderedUp) bid.SetTrumpDecision(TrumpDecisionType::Hearts);
        _table.MakeTrump(Suit::Hearts, contract.Bidder, contract.IsAlone);
    }

    void Play(std::string_view cards, bool isAlone) {
        // Each card is two characters plus a space between cards, so a full trick is 11
        // characters, or 8 when the bidder's partner sits out.
        const std::size_t trickLength = std::string_view(isAlone ? "9S 9S 9S" : "9S 9S 9S 9S").size();
        Seat leader = Seat::Bottom;
        while (cards.size() >= trickLength) {
            Trick& trick = _table.PlayTrick(leader, cards.substr(0, trickLength));
            // The winner leads the next trick, so the text gives cards in playing order without
            // naming seats.
            leader = trick.EvaluateWinnerSeat(Suit::Hearts);
            trick.SetWinner(leader);
            // Also drops the space after the trick; the last trick may have none. Two full tricks
            // are 23 characters: 12 go first, then min(12, 11) takes the rest.
            cards.remove_prefix(std::min(trickLength + 1, cards.size()));
        }
        // What remains is the trick still open, and it may be empty, in which case the last winner
        // is to lead.
        _table.PlayTrick(leader, cards);
        // The turn can fall on the partner of a lone player, who has no part in the round, so it
        // is passed on.
        if (_table.Game.CurrentRound().SitsOut(Player().Seat())) _table.Game.MutableDealerLogic().UpdateCurrentPlayer();
    }

    QuietTable _table;
};

}  // namespace EuchreGame::Ai
