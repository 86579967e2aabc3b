/*
 * Scales the store's holders and buttons up and down. The holders move together, and on opening
 * the buttons follow one after another. With the expand method, buttons past the first row stay at
 * scale zero until the layout asks for them. The background is switched, not scaled.
 */
#include "engagement/promotion/ministore/UiMiniStoreIconsPanelAnimations.h"

#include <algorithm>

namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore {

void UiMiniStoreIconsPanelAnimations::Open(bool ignoreTimeScale) {
    for (const auto& holder : Holders()) Grow(*holder, ignoreTimeScale);

    const auto& buttons = PanelFactory->Buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The index counts from 0, so with nine in a row the tenth button, index 9, is the first
        // one hidden.
        if (useExpandMethod && i >= IconsInARow) {
            SetScale(buttons[i]->Object(), 0);
        } else {
            Grow(buttons[i]->Object(), ignoreTimeScale).SetDelay(delayOpen + TimeForIcons(i));
        }
    }
    SetBackground(true);
}

void UiMiniStoreIconsPanelAnimations::Close(bool ignoreTimeScale) {
    // Only the last holder's tween raises the event, so it comes once per closing and not four
    // times. There are always four holders, so `last` is always set.
    Tween last;
    for (const auto& holder : Holders()) last = Shrink(*holder, ignoreTimeScale);
    last.OnComplete(this, [this] { OnCloseAnimationFinish.Raise(); });
    SetBackground(false);
}

void UiMiniStoreIconsPanelAnimations::OpenButtonsFromXandAbove(int x) {
    // The count starts again at 0, so the tenth icon does not wait for the nine that are already
    // showing.
    for (std::size_t i = 0; const auto& button : ButtonsFrom(x)) {
        Grow(button->Object(), /*ignoreTimeScale=*/true).SetDelay(TimeForIcons(i++));
    }
}

void UiMiniStoreIconsPanelAnimations::CloseButtonsFromXandAbove(int x) {
    for (const auto& button : ButtonsFrom(x)) {
        Tween::CancelAll(button->Object());  // one that is still waiting to grow would do so outside the panel
        Tween::Scale(button->Object(), {}, timeScaleOpen).SetEase(easeOpen).SetUnscaled();
    }
}

// Sets the end state without tweens, so OnCloseAnimationFinish is not raised. The buttons' own
// scales are left alone.
void UiMiniStoreIconsPanelAnimations::ShowImmediately(bool isShown) {
    for (const auto& holder : Holders()) SetScale(*holder, isShown ? 1 : 0);
    SetBackground(isShown);
}

std::array<Handle<SceneObject>, 4> UiMiniStoreIconsPanelAnimations::Holders() const {
    return {container, content, contentLandscape, contentPortrait};
}

std::span<const Handle<UiMiniStoreAppIconButton>> UiMiniStoreIconsPanelAnimations::ButtonsFrom(int x) const {
    // Asking from 10 with 14 buttons skips 9 and leaves 5. With 6 buttons the offset is clamped to
    // 6, which gives an empty span; an offset beyond the size would be undefined.
    const std::span buttons = PanelFactory->Buttons();
    return buttons.subspan(std::clamp(x - 1, 0, static_cast<int>(buttons.size())));
}

}  // namespace Tessora::Modules::CrossPromotion::Ui::MoreGamesMiniStore
