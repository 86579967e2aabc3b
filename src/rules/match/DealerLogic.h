// Who deals, who leads, whose turn it is and who made trump.
#pragma once

#include <optional>

#include "base/Describe.h"
#include "rules/match/IPlayerController.h"

namespace EuchreGame {

class IDealerLogic {
public:
    virtual ~IDealerLogic() = default;

    /// Passes the turn on, clockwise.
    virtual void UpdateCurrentPlayer() = 0;
    /// The deal passes to the left, after a misdeal too. A game's first dealer is drawn.
    virtual void DecideDealer(std::optional<Seat> lastDealer, std::optional<bool> lastGameIsTie) = 0;
    virtual const IPlayerController& GetDealer() const = 0;
    virtual const IPlayerController& GetCurrentPlayer() const = 0;
    virtual void SetStarterPlayerToAndUpdatePlayerOrder(Seat seat, bool changeOrder) = 0;
    virtual Seat PredictNextPlayerSeatClockwise(Seat seat) const = 0;
    virtual const IPlayerController& GetStarterPlayer() const = 0;
    /// The seat left of the dealer starts, whoever started before.
    virtual void ChangeStarterPlayerToNextOneClockwise(bool changeOrderOfPlayers) = 0;
};

class DealerLogic final : public IDealerLogic {
public:
    /// For reading a stored one, which then needs its players, configuration and game.
    DealerLogic() = default;
    DealerLogic(const Configurations& configurations, const IGame& game, PlayerList players);

    void SetPlayers(PlayerList players);
    void SetConfigs(const Configurations& configurations) { _configs = &configurations; }
    void SetGame(const IGame& game) { _game = &game; }

    const IPlayerController& GetPlayer(Seat seat) const;
    IPlayerController& GetPlayer(Seat seat);
    const IPlayerController& GetDealer() const override { return GetPlayer(DealerSeat); }
    const IPlayerController& GetCurrentPlayer() const override { return GetPlayer(CurrentSeat); }
    const IPlayerController& GetStarterPlayer() const override { return GetPlayer(StarterSeat); }
    Seat PredictNextPlayerSeatClockwise(Seat seat) const override;

    void DecideDealer(std::optional<Seat> lastDealer, std::optional<bool> lastGameIsTie) override;
    void UpdateCurrentPlayer() override { CurrentSeat = PredictNextPlayerSeatClockwise(CurrentSeat); }
    void UpdateTrumpPlayer(Seat seat) { TrumpSeat = seat; }
    void SetStarterPlayerToAndUpdatePlayerOrder(Seat seat, bool changeOrder) override;
    void ChangeStarterPlayerToNextOneClockwise(bool changeOrderOfPlayers) override;

    /// Numbers the seats clockwise from the starter. A starter who sits out behind a lone partner comes last.
    void UpdatePlayerOrderBasedOnCurrentStarterSeat();

    /// Opens the current bidding round, or leads the current trick.
    Seat StarterSeat = Seat::Bottom;
    Seat CurrentSeat = Seat::Bottom;
    Seat TrumpSeat = Seat::Bottom;
    Seat DealerSeat = Seat::Bottom;

private:
    PlayerList _players;
    const IGame* _game = nullptr;
    const Configurations* _configs = nullptr;
};
BOOST_DESCRIBE_STRUCT(DealerLogic, (), (StarterSeat, CurrentSeat, TrumpSeat, DealerSeat))

}  // namespace EuchreGame
