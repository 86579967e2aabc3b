// A game whose seats never answer, for tests that lay out the cards themselves. It needs no engine.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "rules/match/Game.h"
#include "support/CardText.h"

namespace EuchreGame {

class QuietSeat : public IPlayerController {
public:
    const Configurations::PlayerProfile& Profile() const override { return _game->Configs().GetProfile(_seat); }
    int Id() const override { return static_cast<int>(_seat); }
    EuchreGame::Seat Seat() const override { return _seat; }
    TeamType Team() const override { return _team; }
    int OrderOfPlayerInThisTurn() const override { return _order; }
    void SetOrderOfPlayerInThisTurn(int order) override { _order = order; }
    bool HasPlayed() const override { return _game->CurrentRound().CurrentTrick().GetCardBySeat(_seat) != nullptr; }
    EuchreGame::PlayerType PlayerType() const override { return Profile().PlayerType; }

    void Initialize(IGame& game, int, EuchreGame::Seat seat) override {
        _game = &game;
        _seat = seat;
    }
    void InjectTeam(TeamType team) override { _team = team; }

    void AskForBidDecision() override {}
    void AskToPlayCard() override {}
    void AskForTrumpDecision() override {}
    void AskForDiscardDecision() override {}

private:
    IGame* _game = nullptr;
    EuchreGame::Seat _seat = Seat::Bottom;
    TeamType _team = TeamType::Us;
    int _order = 0;
};

/// Starts with one round, its dealer chosen and its hands empty.
struct QuietTable {
    explicit QuietTable(Seat dealer = Seat::Right, std::string_view upCard = "9H") {
        Game.History().MakeNewRound(Game.Players());
        Game.CurrentRound().SetDealer(dealer);
        Game.CurrentRound().TrumpInfo.SetCandidate(CardOf(upCard));
        Game.DealerLogic().DealerSeat = dealer;
        Game.DealerLogic().ChangeStarterPlayerToNextOneClockwise(true);
    }

    void Give(Seat seat, std::string_view cards) { Game.GetHand(seat).Cards = CardsOf(cards); }

    void MakeTrump(Suit trump, Seat caller, bool isAlone = false) {
        Game.CurrentRound().TrumpInfo.ElectTrumpSuit(trump);
        Game.CurrentRound().SetBidderTeam(TeamTypeHelper::GetTeamOf(caller));
        Game.GetBid(caller).SetAlone(isAlone);
        Game.DealerLogic().UpdatePlayerOrderBasedOnCurrentStarterSeat();
    }

    /// Opens a trick and plays the cards to it, clockwise from `leader` and past a lone player's partner.
    Trick& PlayTrick(Seat leader, std::string_view cards) {
        DealerLogic& seats = Game.DealerLogic();
        seats.SetStarterPlayerToAndUpdatePlayerOrder(leader, true);
        Game.History().MakeNewTrick(leader);
        Trick& trick = Game.CurrentRound().CurrentTrick();
        for (const CardPtr& card : CardsOf(cards)) {
            if (Game.GetBid(TeamTypeHelper::GetOppositeSeat(seats.CurrentSeat)).IsAlone) seats.UpdateCurrentPlayer();
            trick.AddTurn(Turn(card, seats.CurrentSeat));
            seats.UpdateCurrentPlayer();
        }
        return trick;
    }

    std::array<QuietSeat, 4> Seats;
    EuchreGame::Game Game{std::make_shared<Configurations>(), {&Seats[0], &Seats[1], &Seats[2], &Seats[3]}};
};

}  // namespace EuchreGame
