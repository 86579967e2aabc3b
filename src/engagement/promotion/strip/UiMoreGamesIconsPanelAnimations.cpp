/*
 * Pops the surface open and shut, and on opening runs the row from its end to its start while the
 * buttons grow. The factory's buttons must exist before Open, as their number sets the delays and
 * the length of the run.
 */
#include "engagement/promotion/strip/UiMoreGamesIconsPanelAnimations.h"

#include "engine/input/Input.h"

namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesIconsPanel {

void UiMoreGamesIconsPanelAnimations::Open(bool ignoreTimeScale) {
    ToggleInteractionOnImages(true);
    Grow(*content, ignoreTimeScale);
    if (shouldScrollBackAndforth) StartRoutine(ScrollBackAndForthTween(ignoreTimeScale));

    const auto& buttons = PanelFactory->Buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Counts from the last button, to go with the scroll: of five, button 4 grows first and
        // button 0 last.
        Grow(buttons[buttons.size() - 1 - i]->Object(), ignoreTimeScale).SetDelay(delayOpen + TimeForIcons(i));
    }
}

void UiMoreGamesIconsPanelAnimations::Close(bool ignoreTimeScale) {
    ToggleInteractionOnImages(false);
    Shrink(*content, ignoreTimeScale);
}

void UiMoreGamesIconsPanelAnimations::ShowImmediately(bool isShown) {
    ToggleInteractionOnImages(isShown);
    SetScale(*content, isShown ? 1 : 0);
}

Task<> UiMoreGamesIconsPanelAnimations::ScrollBackAndForthTween(bool ignoreTimeScale) {
    hScroll->SetNormalizedPosition({1, 1});
    co_await WaitSeconds(delayOpen);
    Tween::Value(Object(), 1, 0, TimeForIcons(PanelFactory->Buttons().size()),
                 {this, &UiMoreGamesIconsPanelAnimations::ScrollUnlessTouched})
        .SetUnscaled(ignoreTimeScale);
}

// A touch only skips the steps made while it lasts. The tween runs on, so on release the row takes
// up the position reached by then.
void UiMoreGamesIconsPanelAnimations::ScrollUnlessTouched(float position) {
    if (Input::Touches().empty()) hScroll->SetNormalizedPosition({position, 1});
}

}  // namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesIconsPanel
