// Where the dealer's coin lies while one seat deals.
#pragma once

#include "rules/Seat.h"
#include "table/indicators/CoinView.h"

namespace EuchreGame {

class DealerCoinSlotView final : public Component {
public:
    explicit DealerCoinSlotView(Seat seat) : _seat(seat) {}

    void MoveCoinHere();
    void ShowCoinWithAnimation();

    /// The same for all four slots.
    Handle<CoinView> coin;

protected:
    void OnStart() override;

private:
    Seat _seat;
};

}  // namespace EuchreGame
