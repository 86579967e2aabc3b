/*
 * Slides a panel along one axis with a tween whose value is the distance travelled so far. The
 * public functions choose axis and direction and hand over to Slide, while the position helpers
 * are plain arithmetic and move nothing.
 */
#include "core/utilities/ui/UiAnimation.h"

#include <stdexcept>
#include <utility>

#include "engine/tween/Tween.h"

namespace TessoraCore::Utilities {

namespace {

constexpr float SlideSeconds = 0.5f;

void Slide(SceneObject& panel, float Vec2::* axis, float direction, bool appear, Handler<> onComplete) {
    if (!panel.FindBox()) throw std::invalid_argument("The panel " + panel.Name() + " has no UI rectangle.");
    // An earlier slide would go on writing the same position, so it is cancelled before the first
    // step.
    Tween::CancelAll(panel);
    const float distance = panel.Box().Size().*axis;
    const auto step = [&panel, axis, direction, start = appear ? distance : 0](float travelled) {
        Vec2 position = panel.Box().AnchoredPosition();
        // With a width of 300 and direction 1, an appearing panel runs from -300 to 0 and a
        // leaving one from 0 to 300.
        position.*axis = direction * (travelled - start);
        panel.Box().SetAnchoredPosition(position);
    };
    // Puts the panel at its start at once, without waiting for the tween.
    step(0);
    Tween::Value(panel, 0, distance, SlideSeconds, step)
        .SetEase(appear ? Ease::OutCubic : Ease::OutQuart)
        .SetUnscaled()
        .OnComplete(std::move(onComplete));
}

}  // namespace

void UiAnimation::AnimateVerticalPanel(SceneObject& panel, bool appear, Handler<> onComplete) {
    Slide(panel, &Vec2::Y, appear ? 1 : -1, appear, std::move(onComplete));
}

void UiAnimation::AnimateHorizontalPanel(SceneObject& panel, bool appear, Handler<> onComplete) {
    AnimateHorizontalPanel(panel, appear, appear ? -1 : 1, std::move(onComplete));
}

void UiAnimation::AnimateHorizontalPanel(SceneObject& panel, bool appear, int side, Handler<> onComplete) {
    Slide(panel, &Vec2::X, side < 0 ? 1 : -1, appear, std::move(onComplete));
}

float UiAnimation::GetPanelHiddenBottomPositionY(const UiRect& container, const UiRect& panel) {
    return GetPanelHiddenTopPositionY(container, panel) - panel.Size().Y - container.Size().Y;
}

float UiAnimation::GetPanelHiddenTopPositionY(const UiRect& container, const UiRect& panel) {
    const float pivot = panel.Pivot().Y;
    // A panel 200 high with its pivot at 0.5, in a container 1000 high, gets 100 + 500 = 600. The
    // bottom position is then 600 - 200 - 1000 = -600.
    return panel.Size().Y * pivot + container.Size().Y * (1 - pivot);
}

}  // namespace TessoraCore::Utilities
