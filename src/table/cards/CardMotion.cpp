/*
 * Runs a card's moves, turns and flips as tweens. Only a flip keeps its tween in a member, so that
 * an immediate flip can cancel it; moves and turns are started and let go, and so can be const.
 */
#include "table/cards/CardMotion.h"

#include <stdexcept>

#include "game/AnimationTimings.h"

namespace EuchreGame {

using AnimationHelper::AnimationConfig;

void CardMotion::TurnFaceUp(bool isImmediate, UnFlipType unFlipType) {
    // The side is only checked for range: Top, Left, Right and Bottom all give the same flip.
    if (unFlipType < UnFlipType::Top || unFlipType > UnFlipType::Bottom) throw std::out_of_range("unFlipType");
    Flip(FaceUp, isImmediate);
}

void CardMotion::MoveTo(Vec3 worldSpace, bool isImmediate) const {
    Tween::Move(_card, worldSpace, isImmediate ? 0 : AnimationConfig().TimeForCardToReachCenter).SetEase(Ease::OutQuad);
}

void CardMotion::MoveTo(Vec3 worldSpace, float seconds) const {
    Tween::Move(_card, worldSpace, seconds);
}

void CardMotion::RotateTo(Vec3 rotation, bool isImmediate) const {
    Tween::Rotate(_card, rotation, isImmediate ? 0 : AnimationConfig().TimeForCardToTurnWhileReturningToHand);
}

void CardMotion::Flip(Vec3 angles, bool isImmediate) {
    if (isImmediate) {
        // Without this, a flip still running would go on turning the card after the pose is set.
        _flip.Cancel();
        _card.Pose().SetLocalEuler(angles);
    } else {
        _flip = Tween::RotateLocal(_card, angles, AnimationConfig().TimeForCardToTurnWhileReturningToHand);
    }
}

}  // namespace EuchreGame
