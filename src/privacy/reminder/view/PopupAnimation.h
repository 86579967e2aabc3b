// How the reminder's popup comes and goes. It plays whatever the time scale.
#pragma once

#include "base/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "privacy/reminder/view/ToggleAnimation.h"

namespace Tessora::Modules::PersonalizedAdsReminder::View::Animation {

class APopupAnimation : public Component {
public:
    virtual void PlayIntroAnimation() = 0;
    virtual void PlayOutroAnimation() = 0;

    Event<> OnIntroCompleted;
    Event<> OnOutroCompleted;
};

class PopupAnimation final : public APopupAnimation {
public:
    static constexpr float BackgroundAlpha = 0.6f;

    void PlayIntroAnimation() override { StartRoutine(Intro()); }
    /// Takes over from an intro that is still playing.
    void PlayOutroAnimation() override;

    Handle<Image> background;
    Handle<Image> popup;
    Handle<SceneObject> exitButton;
    Handle<UiGroup> popupCanvasGroup;
    Handle<ToggleAnimation> toggleAnimation;
    // Where the panel and the exit button set out from, and where they rest.
    Vec2 backgroundPosition1;
    Vec2 backgroundPosition2;
    Vec2 exitButtonPosition1;
    Vec2 exitButtonPosition2;
    float fadeAnimationTime = 0.5f;
    float moveAnimationTime = 1;

private:
    Task<> Intro();
    Task<> Outro();
    Task<> FadeBackground(float alpha) const;
    Task<> MovePanel(float alpha, Vec2 panelPosition, Vec2 exitButtonPosition) const;
};

}  // namespace Tessora::Modules::PersonalizedAdsReminder::View::Animation
