/*
 * Forwards the game flow's requests to the objects on the table. Cards and hands are looked up
 * through their registries at the time of each call, while the shuffle, the deck, the coin and the
 * introduction are reached through the stored scene. The calls that start an animation pass no
 * completion back.
 */
#include "table/TableHooks.h"

#include "table/cards/CardViewRegistry.h"
#include "table/hands/HandRegistry.h"

namespace EuchreGame {

void TableHooks::SetCardViewable(const ConstCardPtr& card, bool state) {
    CardViewRegistry::Instance()->GetCard(card)->SetCardViewable(state);
}

void TableHooks::EnableInput(Seat seat) {
    HandRegistry::Instance()->EnableInput(seat);
}

void TableHooks::DisableAllInput(bool affectColor) {
    HandRegistry::Instance()->DisableAllInput(affectColor);
}

void TableHooks::DisableHandInput(Seat seat, bool changeColor) {
    HandRegistry::Instance()->GetHandView(seat)->DisableHandInput(changeColor);
}

void TableHooks::ResetCardsColor(Seat seat) {
    HandRegistry::Instance()->GetHandView(seat)->ResetCardsColor();
}

void TableHooks::SetStateOfHandView(bool state) {
    HandRegistry::Instance()->SetStateOfHandView(state);
}

// The deck is shown and hidden along with the shuffle, so the two cannot drift apart through this
// call.
void TableHooks::SetShuffleVisible(bool isVisible) {
    _table.Shuffle->Object().SetActive(isVisible);
    _table.Deck->Object().SetActive(isVisible);
}

void TableHooks::ResetShuffleAnimation() {
    _table.Shuffle->ResetAnimation();
}

void TableHooks::PlayShuffleAnimation(const DealAnimationInfo& info, bool playWholeAnimation) {
    _table.Shuffle->Play(info, playWholeAnimation);
}

void TableHooks::SetCoinVisible(bool isVisible) {
    // Switches the renderer and not the object, so the coin's object stays active while it is
    // unseen.
    _table.DealerCoin->CoinSpriteRenderer->SetEnabled(isVisible);
}

void TableHooks::PlayCoinAnimation() {
    _table.DealerCoin->PlayCoinAnimation();
}

void TableHooks::ShowStartGameElementsAnimation() {
    // Activation is the whole start signal: the introduction plays when it is enabled and
    // deactivates its own object at the end, which makes it ready for the next call.
    _table.Introduction->Object().SetActive(true);
}

}  // namespace EuchreGame
