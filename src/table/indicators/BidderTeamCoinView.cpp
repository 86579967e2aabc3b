/*
 * Moves one shared coin to the view whose seat made trump. Both ways of making trump and a loaded
 * game end in MoveCoinHere, after each view has compared the maker's seat with its own. A new
 * round hides the coin until trump is made again.
 */
#include "table/indicators/BidderTeamCoinView.h"

#include "game/AnimationTimings.h"
#include "rules/EuchreGameEvents.h"

namespace EuchreGame {

void BidderTeamCoinView::MoveCoinHere() {
    bidderCoinFlag->CoinSpriteRenderer->SetEnabled(true);
    bidderCoinFlag->Object().SetParent(&Object());
    bidderCoinFlag->Motion().Movement.Execute(Pose().Position(), m_CoinMoveToSpeed);
}

void BidderTeamCoinView::OnStart() {
    m_CoinMoveToSpeed = AnimationHelper::AnimationConfig().CoinMoveToSpeedAtStartOfGame;
    HideCoin();
    EuchreGameEvents& events = *EuchreGameEvents::Instance();
    events.OnElectTrumpByChoice.Add(this,
                                    [this](Suit, const IPlayerController& caller) { OnTrumpMade(caller.Seat()); });
    // The dealer comes first in this event, but it is the second player, the caller, who counts as
    // the maker.
    events.OnElectTrumpByOrderUp.Add(this, [this](const IPlayerController&, const IPlayerController& caller,
                                                  const ConstCardPtr&) { OnTrumpMade(caller.Seat()); });
    events.OnStartNewRound.Add(this, [this](const IGame&) { HideCoin(); });
    events.OnLoadGame.Add(this, &BidderTeamCoinView::OnLoadGame);
}

void BidderTeamCoinView::OnTrumpMade(Seat maker) {
    if (maker == _seat) MoveCoinHere();
}

void BidderTeamCoinView::OnLoadGame(const IGame& game) {
    const ConstRoundPtr round = game.History().GetCurrentRound();
    if (!round || !round->TrumpInfo.IsTrumpDecided || game.DealerLogic().TrumpSeat != _seat) return;
    // Puts the coin in place first, so that the move below has no distance left to cover and a
    // resumed game shows no glide.
    bidderCoinFlag->Motion().Teleport(Pose().Position());
    MoveCoinHere();
}

void BidderTeamCoinView::HideCoin() {
    bidderCoinFlag->CoinSpriteRenderer->SetEnabled(false);
    // A glide still under way would otherwise run on while the coin is hidden.
    bidderCoinFlag->Motion().Movement.StopMotion();
}

}  // namespace EuchreGame
