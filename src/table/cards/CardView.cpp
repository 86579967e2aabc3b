/*
 * Joins a card's identity, motion and colour on one scene object, and passes a tap on to
 * CardSelector while the card is interactable.
 */
#include "table/cards/CardView.h"

#include <string>

#include "engine/ui/TapArea.h"
#include "rules/cards/CardHelper.h"
#include "table/cards/CardSelector.h"

namespace EuchreGame {

void CardView::UpdateView() {
    Object().SetName(std::string(Name) + CardHelper::RankToChar(Rank()) + CardHelper::SuitToChar(Suit()));
}

void CardView::SetInteractable(bool value, bool changeColor) {
    _isInteractable = value;
    // Without changeColor the old tint stays, though taps already follow the new flag.
    if (changeColor) _color->SetColor(value);
}

void CardView::ResetColor() {
    DisableHighlight();
    SetColor(Color::White());
}

void CardView::SetCardViewable(bool state) {
    _color->SetCardSpriteRenderingTo(state);
    if (auto* area = Object().Find<TapArea>()) area->SetEnabled(state);
}

void CardView::PutOn(SceneObject& place) {
    Object().SetParent(&place, KeepPose::Local);
    Pose().SetLocalPosition({});
    // No local rotation is the same as CardMotion::FaceUp, so a caller who wants the back must
    // flip the card afterwards, as TakeBack does.
    Pose().SetLocalRotation({});
    Pose().SetLocalScale(Vec3::All(1));
}

void CardView::OnPointerDown(const PointerEvent& /*event*/) {
    if (_isInteractable) CardSelector::Instance()->SelectCard(*this);
}

void CardView::OnCreate() {
    _motion.emplace(Object());
    _color.emplace(*this, *m_EuchreConfig);
}

}  // namespace EuchreGame
