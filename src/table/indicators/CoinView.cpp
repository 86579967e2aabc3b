/*
 * Swells the coin to a fixed scale of 1.2, whatever its own, and brings it back to the scale it
 * had at creation, in half a second altogether.
 */
#include "table/indicators/CoinView.h"

#include "engine/tween/TweenSequence.h"

namespace EuchreGame {
namespace {

constexpr float PopScale = 1.2f;
constexpr float PopSeconds = 0.25f;

}  // namespace

void CoinView::PlayCoinAnimation() {
    // Ends a swell still under way, or two tweens would set the scale at once.
    ResetAnimation();
    TweenSequence(Object())
        .Append(Tween::Scale(Object(), Vec3::All(PopScale), PopSeconds).SetEase(Ease::InQuad))
        .Append(Tween::Scale(Object(), originalScaleOfCoin, PopSeconds).SetEase(Ease::InOutQuad));
}

void CoinView::ResetAnimation() {
    Tween::CancelAll(Object());
    Pose().SetLocalScale(originalScaleOfCoin);
}

}  // namespace EuchreGame
