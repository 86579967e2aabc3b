/*
 * Runs two tweens in turn, each followed by a wait of its own length.
 */
#include "privacy/reminder/view/ToggleAnimation.h"

#include "engine/tween/Tween.h"

namespace Tessora::Modules::PersonalizedAdsReminder::View::Animation {

Task<> ToggleAnimation::TurnOn() const {
    // Starting from off lets the animation be played again.
    toggleDot->Box().SetAnchoredPosition(dotPosition1);
    toggleBackground->SetTint(backgroundDisableColor);

    Tween::MoveAnchored(toggleDot->Object(), dotPosition2, movementDotAnimationTime).SetUnscaled();
    // Without this wait the colour would change while the dot still moves.
    co_await WaitRealSeconds(movementDotAnimationTime);
    Tween::Tint(toggleBackground->Object(), backgroundEnableColor, fadeToggleAnimationTime).SetUnscaled();
    co_await WaitRealSeconds(fadeToggleAnimationTime);
}

}  // namespace Tessora::Modules::PersonalizedAdsReminder::View::Animation
