// A game whose seats never answer, for tests that lay out the cards themselves. It needs no engine.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "rules/match/Game.h"
#include "support/CardText.h"

namespace EuchreGame {

// Answers what the rules ask of a player from the seat and team it was given, and ignores each
// request for a decision. The test makes the moves instead. `Initialize` must come before
// `Profile`, `PlayerType` and `HasPlayed`, which go through the game pointer.
class QuietSeat : public IPlayerController {
public:
    const Configurations::PlayerProfile& Profile() const override { return _game->Configs().GetProfile(_seat); }
    int Id() const override { return static_cast<int>(_seat); }
    EuchreGame::Seat Seat() const override { return _seat; }
    TeamType Team() const override { return _team; }
    int OrderOfPlayerInThisTurn() const override { return _order; }
    void SetOrderOfPlayerInThisTurn(int order) override { _order = order; }
    // Derived from the trick on the table rather than stored, so it turns false by itself when a
    // new trick is opened.
    bool HasPlayed() const override { return _game->CurrentRound().CurrentTrick().GetCardBySeat(_seat) != nullptr; }
    EuchreGame::PlayerType PlayerType() const override { return Profile().PlayerType; }

    void Initialize(const IGame& game, int, EuchreGame::Seat seat) override {
        _game = &game;
        _seat = seat;
    }
    void InjectTeam(TeamType team) override { _team = team; }

    void AskForBidDecision() override {}
    void AskToPlayCard() override {}
    void AskForTrumpDecision() override {}
    void AskForDiscardDecision() override {}

private:
    const IGame* _game = nullptr;
    EuchreGame::Seat _seat = Seat::Bottom;
    TeamType _team = TeamType::Us;
    int _order = 0;
};

/// Starts with one round, its dealer chosen and its hands empty.
struct QuietTable {
    // The round comes first, since the calls after it work on the current round. The dealer is
    // kept both in the round and in the dealer logic, and the two must agree.
    explicit QuietTable(Seat dealer = Seat::Right, std::string_view upCard = "9H") {
        Game.MutableHistory().MakeNewRound(Game.Players());
        Game.MutableCurrentRound().SetDealer(dealer);
        Game.MutableCurrentRound().TrumpInfo.SetCandidate(CardOf(upCard));
        Game.MutableDealerLogic().DealerSeat = dealer;
        Game.MutableDealerLogic().ChangeStarterPlayerToNextOneClockwise(true);
    }

    // Replaces the hand: giving a seat cards twice leaves only the second lot.
    void Give(Seat seat, std::string_view cards) {
        Game.MutableHand(seat).Clean();
        Game.MutableHand(seat).AddCards(CardsOf(cards));
    }

    // Skips the bidding and writes its outcome directly. The bidding team follows from the
    // caller's seat.
    void MakeTrump(Suit trump, Seat caller, bool isAlone = false) {
        Game.MutableCurrentRound().TrumpInfo.ElectTrumpSuit(trump);
        Game.MutableCurrentRound().SetBidderTeam(TeamTypeHelper::GetTeamOf(caller));
        Game.MutableBid(caller).SetAlone(isAlone);
        Game.MutableDealerLogic().UpdatePlayerOrderBasedOnCurrentStarterSeat();
    }

    /// Opens a trick and plays the cards to it, clockwise from `leader` and past a lone player's partner.
    Trick& PlayTrick(Seat leader, std::string_view cards) {
        DealerLogic& seats = Game.MutableDealerLogic();
        seats.SetStarterPlayerToAndUpdatePlayerOrder(leader, true);
        Game.MutableHistory().MakeNewTrick(leader);
        Trick& trick = Game.MutableCurrentRound().CurrentTrick();
        for (const CardPtr& card : CardsOf(cards)) {
            // The check comes before each card, so the partner of a lone player gets no turn and
            // the next card falls to the seat after. A full trick then takes three cards instead
            // of four; fewer leave it open.
            if (Game.CurrentRound().SitsOut(seats.CurrentSeat)) seats.UpdateCurrentPlayer();
            trick.AddTurn(Turn(card, seats.CurrentSeat));
            seats.UpdateCurrentPlayer();
        }
        return trick;
    }

    // The order of these members matters: `Game` is built from the seats' addresses and the
    // settings, so it must come last, and it is then also the first to be destroyed.
    std::array<QuietSeat, 4> Seats;
    std::shared_ptr<Configurations> Settings = std::make_shared<Configurations>();
    EuchreGame::Game Game{Settings, {&Seats[0], &Seats[1], &Seats[2], &Seats[3]}};
};

}  // namespace EuchreGame
