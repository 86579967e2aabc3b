/*
 * Plays the popup's entrance and exit as coroutines that start tweens and then wait out their
 * length in real time. The intro goes from background to panel to toggle; the outro removes the
 * panel first and the background last. Each raises its event at its very end.
 */
#include "privacy/reminder/view/PopupAnimation.h"

#include <algorithm>

#include "engine/tween/Tween.h"

namespace Tessora::Modules::PersonalizedAdsReminder::View::Animation {

void PopupAnimation::PlayOutroAnimation() {
    // An intro left running would go on to bring the panel back in.
    StopAllRoutines();
    StartRoutine(Outro());
}

Task<> PopupAnimation::Intro() {
    background->SetTint(background->Tint().WithAlpha(0));
    popup->Box().SetAnchoredPosition(backgroundPosition1);
    exitButton->Box().SetAnchoredPosition(exitButtonPosition1);
    popupCanvasGroup->SetAlpha(0);
    popupCanvasGroup->SetInteractable(false);

    co_await FadeBackground(BackgroundAlpha);
    // Clicks are taken from here on, so the player can close the popup while the panel is still
    // arriving.
    popupCanvasGroup->SetInteractable(true);
    co_await MovePanel(1, backgroundPosition2, exitButtonPosition2);
    co_await toggleAnimation->TurnOn();
    OnIntroCompleted.Raise();
}

Task<> PopupAnimation::Outro() {
    popupCanvasGroup->SetInteractable(false);
    co_await MovePanel(0, backgroundPosition1, exitButtonPosition1);
    co_await FadeBackground(0);
    OnOutroCompleted.Raise();
}

Task<> PopupAnimation::FadeBackground(float alpha) const {
    Tween::Fade(background->Object(), alpha, fadeAnimationTime).SetUnscaled();
    co_await WaitRealSeconds(fadeAnimationTime);
}

Task<> PopupAnimation::MovePanel(float alpha, Vec2 panelPosition, Vec2 exitButtonPosition) const {
    Tween::FadeGroup(popupCanvasGroup->Object(), alpha, fadeAnimationTime).SetUnscaled();
    Tween::MoveAnchored(popup->Object(), panelPosition, moveAnimationTime).SetEase(Ease::OutCubic).SetUnscaled();
    Tween::MoveAnchored(*exitButton, exitButtonPosition, moveAnimationTime).SetEase(Ease::OutCubic).SetUnscaled();
    // The tweens start together, so the longest sets the wait: with 0.5 and 1 second it is 1
    // second.
    co_await WaitRealSeconds(std::max(fadeAnimationTime, moveAnimationTime));
}

}  // namespace Tessora::Modules::PersonalizedAdsReminder::View::Animation
