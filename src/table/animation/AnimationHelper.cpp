/*
 * Builds the shared tap, bounce, move and scale effects from tweens and returns without waiting
 * for them. An effect that goes out and back starts two tweens at once, the second delayed by the
 * length of the first, and hangs the callback on the second. The tap listeners lead to
 * `BounceDown`, which combines `Dip` for the size with `PressFlash` for the colour.
 */
#include "table/animation/AnimationHelper.h"

#include <utility>

namespace AnimationHelper {
namespace {

constexpr Color PressedColor{0.7f, 0.7f, 0.7f, 1};
constexpr float TapSeconds = 0.1f;
constexpr float TapScale = 0.9f;
constexpr float HudTapScale = 0.7f;

void Dip(SceneObject& object, float time, Handler<> callback, bool ignoreTimeScale, float smallScaleSize) {
    Tween::Scale(object, {smallScaleSize, smallScaleSize, 0}, time).SetEase(Ease::InBack).SetUnscaled(ignoreTimeScale);
    // Comes back to scale 1 and not to the scale found at the start, so this suits objects that
    // rest at 1. For a tap of 0.1 seconds the object reaches its small size at 0.1 and its full
    // size at 0.2.
    Tween::Scale(object, Vec3::All(1), time)
        .SetDelay(time)
        .SetEase(Ease::OutBack)
        .SetUnscaled(ignoreTimeScale)
        .OnComplete(std::move(callback));
}

/// Keeps an image's own colour while it is greyed, so that a tap during a bounce does not leave it grey.
class PressFlash final : public Component {
public:
    void Play(const Graphic& image, float time, bool ignoreTimeScale) {
        // The current tint counts as the resting colour only if no return is running. A second tap
        // 0.15 seconds after the first would otherwise pick up a half-grey tint and settle on it
        // for good.
        if (!_return.IsRunning()) _restingColor = image.Tint();
        Tween::Tint(Object(), PressedColor, time).SetUnscaled(ignoreTimeScale);
        // Kept in the field because its running state decides, at the next tap, whether the tint
        // may be read again.
        _return = Tween::Tint(Object(), _restingColor, time).SetDelay(time).SetUnscaled(ignoreTimeScale);
    }

private:
    Color _restingColor;
    Tween _return;
};

}  // namespace

void BounceDown(Button& button, float time, Handler<> callback, bool ignoreTimeScale, float smallScaleSize) {
    Graphic* image = button.Target ? button.Target.Get() : button.Object().Find<Graphic>();
    // From here on the graphic's object is what shrinks, which may be another object than the
    // button's. Returning at once also matters because the callback has been moved away.
    if (image) return BounceDown(*image, time, std::move(callback), ignoreTimeScale, smallScaleSize);
    Dip(button.Object(), time, std::move(callback), ignoreTimeScale, smallScaleSize);
}

void BounceDown(Graphic& image, float time, Handler<> callback, bool ignoreTimeScale, float smallScaleSize) {
    SceneObject& object = image.Object();
    // Reuses the flash from an earlier tap, since that one remembers the resting colour; a fresh
    // component would read it in the middle of a bounce.
    auto* flash = object.Find<PressFlash>();
    (flash ? *flash : object.Add<PressFlash>()).Play(image, time, ignoreTimeScale);
    Dip(object, time, std::move(callback), ignoreTimeScale, smallScaleSize);
}

void BounceUp(SceneObject& target, Vec3 scale, float time, Handler<> callback) {
    Tween::Scale(target, scale, time).SetEase(Ease::OutBack);
    // Ends at scale 1 whatever size the target had before. With `BounceScaleUp` it grows to 1.05
    // and returns.
    Tween::Scale(target, Vec3::All(1), time).SetDelay(time).SetEase(Ease::InBack).OnComplete(std::move(callback));
}

void BounceUp(SceneObject& target, float time, Handler<> callback) {
    BounceUp(target, Vec3::From(BounceScaleUp), time, std::move(callback));
}

void BezierMove(SceneObject& target, std::vector<Bezier> bezierPositions, float time, Handler<> callback) {
    Tween::MoveAlong(target, std::move(bezierPositions), time).SetEase(Ease::InOutQuad).OnComplete(std::move(callback));
}

void MoveTo(SceneObject& target, Vec3 to, float time, Handler<> callback) {
    Tween::Move(target, to, time).OnComplete(std::move(callback));
}

void ChangeColorTo(SceneObject& target, Color to, float time, Handler<> callback) {
    Tween::Tint(target, to, time).OnComplete(std::move(callback));
}

// Lets a caller hide the target ahead of time, when `ScaleUp` is to follow later. `ScaleUp`
// repeats this step itself.
void PrepareToScaleUp(SceneObject& target) {
    target.Pose().SetLocalScale({});
}

void ScaleUp(SceneObject& target, Vec3 scale, Handler<> callback, float time, bool setIgnoreTimeScale) {
    PrepareToScaleUp(target);
    Tween::Scale(target, scale, time)
        .SetEase(Ease::OutCirc)
        .SetUnscaled(setIgnoreTimeScale)
        .OnComplete(std::move(callback));
}

void ScaleZero(SceneObject& target, Handler<> onComplete, float time) {
    Tween::Scale(target, {}, time).SetEase(Ease::InSine).SetUnscaled().OnComplete(std::move(onComplete));
}

void AddListenerWithBounce(Button& target, Handler<> onComplete, Handler<> onStart, bool setIgnoreTimescale,
                           bool isHUD) {
    // The handlers are copied into the listener, and `onComplete` again into each bounce, so they
    // are still there for the next tap. The button is captured by reference and must outlive the
    // listener.
    target.OnClick.Add(&target, [=, &target] {
        if (onStart) onStart();
        BounceDown(target, TapSeconds, onComplete, setIgnoreTimescale, isHUD ? HudTapScale : TapScale);
    });
}

void AddListenerWithBounceSpecialForMiniStore(Button& target, Graphic& image, Handler<> onComplete, Handler<> onStart,
                                              bool setIgnoreTimescale) {
    // Registers with the image in the owner's place, unlike the plain version, because the image
    // is what the listener uses.
    target.OnClick.Add(&image, [=, &image] {
        if (onStart) onStart();
        BounceDown(image, TapSeconds, onComplete, setIgnoreTimescale, HudTapScale);
    });
}

}  // namespace AnimationHelper
