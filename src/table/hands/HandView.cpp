/*
 * Keeps one seat's card views in step with the game's events: a dealt or loaded hand fills the
 * list, an ordered-up card joins the dealer's, and a played or discarded card leaves it. A deal
 * and a load share one path, TakeHand, which replaces the rules' hand and the views together. The
 * list keeps the order of arrival, while the order on the table is that of the object's children,
 * which Sort sets for the bottom seat. The colour and flip methods act on whatever the list holds
 * at the time.
 */
#include "table/hands/HandView.h"

#include <algorithm>

#include "game/AnimationTimings.h"
#include "rules/EuchreGameEvents.h"
#include "rules/Rules.h"
#include "table/cards/CardViewRegistry.h"
#include "table/sounds/Sounds.h"

namespace EuchreGame {

// The registry's view counts only if this hand's list holds it, so a card of another seat gives
// null.
Handle<CardView> HandView::GetCard(const ConstCardPtr& card) const {
    const Handle<CardView> view = CardViewRegistry::Instance()->GetCard(card);
    return std::ranges::find(_cards, view) == _cards.end() ? nullptr : view;
}

// Needs no check of the seat: for a card held elsewhere GetCard gives null, which matches nothing
// in the list. Only the list changes here, not the view's parent.
void HandView::RemoveCard(const ConstCardPtr& card) {
    std::erase(_cards, GetCard(card));
}

std::vector<Vec3> HandView::HandCardPositions() const {
    std::vector<Vec3> positions;
    // An ordered-up card is appended after the dealt ones, so while those are all held it is left
    // out.
    for (int i = 0; i < Rules::CardsHandAmount; ++i) positions.push_back(_cards.at(i)->Pose().Position());
    return positions;
}

void HandView::EnableInputForPlayableCards() {
    if (!_hand) return;
    // Cards that may not be played are switched off in the same pass.
    for (const ConstCardPtr& card : _hand->Cards()) GetCard(card)->SetInteractable(card->IsPlayableThisTurn, true);
}

void HandView::DisableHandInput(bool changeColor) {
    for (const Handle<CardView>& view : _cards) view->SetInteractable(false, changeColor);
}

void HandView::ResetCardsColor() {
    for (const Handle<CardView>& view : _cards) view->ResetColor();
}

void HandView::HighlightCardsOfSuit(Suit suit) {
    for (const Handle<CardView>& view : _cards) {
        // Asks the card instead of comparing suits, since in Euchre the jack of the other suit of
        // the same colour is trump too.
        if (view->Shown().IsTrump(suit)) view->EnableHighlight();
    }
}

void HandView::SetStateOfCardViews(bool state) {
    for (const Handle<CardView>& view : _cards) view->SetCardViewable(state);
}

void HandView::RevealHand() {
    for (const Handle<CardView>& view : _cards) view->TurnFaceUp(true);
}

void HandView::HideHand() {
    for (const Handle<CardView>& view : _cards) view->TurnFaceDown(true);
}

void HandView::OnStart() {
    EuchreGameEvents& events = *EuchreGameEvents::Instance();
    events.OnDistributeHand.Add(this, &HandView::CreateHand);
    events.OnElectTrumpByOrderUp.Add(this, &HandView::AddTrumpCandidateToDealerHand);
    events.OnElectTrumpByChoice.Add(this, [this](Suit, const IPlayerController&) { Sort(); });
    events.OnPlayCard.Add(this, [this](const IPlayerController&, const ConstCardPtr& card) { RemoveCard(card); });
    events.OnDiscardCard.Add(this, [this](const ConstCardPtr& card, bool) { RemoveCard(card); });
    // Only the views are let go; the rules' hand stays set until the next TakeHand.
    events.OnFinishRound.Add(this, [this](const IGame&) { _cards.clear(); });
    events.OnLoadGame.Add(this, &HandView::OnLoadGame);
}

void HandView::CreateHand(const IPlayerController& player, const ConstHandPtr& hand) {
    if (player.Seat() == _seat) TakeHand(hand);
}

void HandView::OnLoadGame(const IGame& game) {
    const std::vector<ConstHandPtr> hands = game.Hands();
    const auto found = std::ranges::find(hands, _seat, &EuchreGame::Hand::Seat);
    if (found == hands.end()) return;
    Sounds::Instance()->PlayCardMove();
    TakeHand(*found);
    // AddCardToHand leaves each card unviewable until a deal has been shown. A loaded game shows
    // no deal, so the cards are made viewable at once.
    SetStateOfCardViews(true);
}

void HandView::AddTrumpCandidateToDealerHand(const IPlayerController& dealer, const IPlayerController& /*caller*/,
                                             const ConstCardPtr& card) {
    if (dealer.Seat() == _seat) {
        Sounds::Instance()->PlayCardMove();
        AddUpCard(card);
    }
    Sort();
}

// Takes back the object's children and not the listed views, because a finished round has already
// emptied the list.
void HandView::TakeHand(ConstHandPtr hand) {
    // After a misdeal or a redeal the old cards are still here, and the layout would keep a place for each.
    for (SceneObject* child : Object().Children()) CardViewRegistry::Instance()->TakeBack(child->Get<CardView>());
    _cards.clear();
    _hand = std::move(hand);
    // Reads the member, as the parameter has been moved from.
    for (const ConstCardPtr& card : _hand->Cards()) AddCardToHand(card);
}

void HandView::AddCardToHand(const ConstCardPtr& card) {
    CardView& view = *CardViewRegistry::Instance()->GetCard(card);
    view.SetCardViewable(false);  // until the deal has been shown
    view.PutOn(Object());
    _cards.emplace_back(view);
    SetFlipOfCard(view);
}

void HandView::SetFlipOfCard(CardView& view) const {
    if (_configurations->RevealHands || _seat == Seat::Bottom) return view.TurnFaceUp(true);
    view.TurnFaceDown(true);
}

// Unlike a dealt card, this one already lies in view, so it is made viewable at once and turned by
// a tween. It becomes the first child but the last entry of the list.
void HandView::AddUpCard(const ConstCardPtr& card) {
    CardView& view = *CardViewRegistry::Instance()->GetCard(card);
    view.SetCardViewable(true);
    view.Object().SetParent(&Object());
    view.Object().SetSiblingIndex(0);
    Tween::RotateLocal(view.Object(), _seat == Seat::Bottom ? CardMotion::FaceUp : CardMotion::FaceDown,
                       AnimationHelper::AnimationConfig().TimeForCardToTurnWhileReturningToHand)
        .SetEase(Ease::InOutQuad);
    _cards.emplace_back(view);
}

void HandView::Sort() {
    if (_seat != Seat::Bottom || !_hand) return;
    // Numbers the children from 0 in the order of the rules' hand, so six cards get 0 to 5. The
    // list itself is not reordered.
    for (int index = 0; const ConstCardPtr& card : _hand->Cards()) GetCard(card)->Object().SetSiblingIndex(index++);
}

}  // namespace EuchreGame
