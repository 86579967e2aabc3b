// Where the bidder's flag lies once one seat has made trump.
#pragma once

#include "rules/match/IGame.h"
#include "table/indicators/CoinView.h"

namespace EuchreGame {

/// The flag glides here from wherever it was, and is hidden while a hand has no trump.
class BidderTeamCoinView final : public Component {
public:
    explicit BidderTeamCoinView(Seat seat) : _seat(seat) {}

    void MoveCoinHere();

    /// The same for all four views.
    Handle<CoinView> bidderCoinFlag;

protected:
    void OnStart() override;

private:
    void OnTrumpMade(Seat maker);
    void OnLoadGame(const IGame& game);
    void HideCoin();

    Seat _seat;
    float m_CoinMoveToSpeed = 0;
};

}  // namespace EuchreGame
