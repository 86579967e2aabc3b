/*
 * Shows the trump badge at the view whose seat made trump. Both ways of making trump and a loaded
 * game meet in OnTrumpMade, which ignores other seats. ElectTrump then brings the badge here, lets
 * it grow and sets the suit's sprite, and each new round hides it.
 */
#include "table/indicators/TrumpView.h"

#include "rules/EuchreGameEvents.h"
#include "table/animation/AnimationHelper.h"

namespace EuchreGame {
namespace {

constexpr float GrowSeconds = 0.2f;

}  // namespace

void TrumpView::Show() {
    SceneObject& badge = content->Object();
    badge.SetActive(true);
    badge.SetParent(&Object());
    badge.Pose().SetLocalPosition({});
    AnimationHelper::ScaleUp(badge, Vec3::All(1), {}, GrowSeconds);
}

void TrumpView::ElectTrump(Suit trump) {
    Show();
    content->SetSprite(GetSprite(trump));
}

Sprite TrumpView::GetSprite(Suit suit) const {
    // Looks the suit up with find, as the map's index operator would add a missing entry and
    // cannot be used in a const method.
    const auto found = sprites.find(suit);
    return found == sprites.end() ? Sprite() : found->second;
}

void TrumpView::OnStart() {
    Hide();
    EuchreGameEvents& events = *EuchreGameEvents::Instance();
    events.OnElectTrumpByOrderUp.Add(
        this, [this](const IPlayerController&, const IPlayerController& caller, const ConstCardPtr& upCard) {
            // This event names no suit: an order-up makes the up card's suit trump.
            OnTrumpMade(caller.Seat(), upCard->Suit);
        });
    events.OnElectTrumpByChoice.Add(
        this, [this](Suit trump, const IPlayerController& caller) { OnTrumpMade(caller.Seat(), trump); });
    events.OnStartNewRound.Add(this, [this](const IGame&) { Hide(); });
    events.OnLoadGame.Add(this, &TrumpView::OnLoadGame);
}

void TrumpView::OnTrumpMade(Seat maker, Suit trump) {
    if (maker == _seat) ElectTrump(trump);
}

void TrumpView::OnLoadGame(const IGame& game) {
    const ConstRoundPtr round = game.History().GetCurrentRound();
    // The maker's seat and the suit are read only once trump is decided.
    if (round && round->TrumpInfo.IsTrumpDecided) OnTrumpMade(game.DealerLogic().TrumpSeat, round->TrumpInfo.Trump);
}

}  // namespace EuchreGame
