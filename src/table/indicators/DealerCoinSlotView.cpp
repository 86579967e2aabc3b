/*
 * Gives one shared coin to the slot whose seat deals, when the dealer is decided or a game is
 * loaded.
 */
#include "table/indicators/DealerCoinSlotView.h"

#include "rules/EuchreGameEvents.h"

namespace EuchreGame {

void DealerCoinSlotView::MoveCoinHere() {
    // The coin keeps its local scale under the new parent and is set on the slot's origin, so it
    // jumps there and does not glide.
    coin->Object().SetParent(&Object(), KeepPose::Local);
    coin->Pose().SetLocalPosition({});
    ShowCoinWithAnimation();
}

void DealerCoinSlotView::ShowCoinWithAnimation() {
    coin->CoinSpriteRenderer->SetEnabled(true);
    coin->PlayCoinAnimation();
}

void DealerCoinSlotView::OnStart() {
    coin->CoinSpriteRenderer->SetEnabled(false);
    const auto onDealer = [this](const IPlayerController& dealer) {
        if (dealer.Seat() == _seat) MoveCoinHere();
    };
    EuchreGameEvents& events = *EuchreGameEvents::Instance();
    events.OnDecideDealer.Add(this, onDealer);
    // Captures the handler by copy, since the local one is gone when OnStart returns.
    events.OnLoadGame.Add(this, [onDealer](const IGame& game) { onDealer(game.DealerLogic().GetDealer()); });
}

}  // namespace EuchreGame
