#include "table/themes/pickers/Popup.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/tween/Tween.h"

namespace EuchreGame {

namespace {
constexpr float SlideSeconds = 0.4f;
}

void Popup::Initialise() {
    movableContainer->Pose().SetLocalPosition(OutOfView());
    OnClose();
}

void Popup::OnShow() {
    CancelSlide();
    movableContainer->Pose().SetLocalPosition(OutOfView());
    bgGroup->SetAlpha(0);
    Object().SetActive(true);
    bgGroup->SetBlocksInput(true);

    Tween::FadeGroup(bgGroup->Object(), 1, SlideSeconds).SetUnscaled();
    Tween::MoveLocal(*movableContainer, {}, SlideSeconds)
        .SetEase(Ease::OutQuart)
        .SetUnscaled()
        .OnComplete(this, [this] { bgGroup->SetInteractable(true); });
    onShow.Raise();
}

void Popup::OnClose() {
    CancelSlide();
    Tween::MoveLocal(*movableContainer, OutOfView(), SlideSeconds)
        .SetEase(Ease::InCubic)
        .SetUnscaled()
        .OnComplete(this, [this] { Object().SetActive(false); });
    bgGroup->SetInteractable(false);
    Tween::FadeGroup(bgGroup->Object(), 0, SlideSeconds).SetUnscaled().OnComplete(this, [this] {
        bgGroup->SetBlocksInput(false);
    });
    onClosed.Raise();
}

/// On a coarse screen the canvas has more units than the screen has pixels.
Vec3 Popup::OutOfView() const {
    return {0, -std::max(Screen::Size().Y, Box().Size().Y), 0};
}

/// Otherwise the end of a closing slide would hide a popup that has been opened again.
void Popup::CancelSlide() {
    Tween::CancelAll(*movableContainer);
    Tween::CancelAll(bgGroup->Object());
}

}  // namespace EuchreGame
