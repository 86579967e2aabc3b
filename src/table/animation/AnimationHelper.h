// The small tweens that the table and the windows share.
#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "game/AnimationTimings.h"

/// A callback runs when the last tween completes, and may be empty.
namespace AnimationHelper {

inline constexpr Vec2 BounceScaleUp{1.05f, 1.05f};

/// Shrinks and greys for `time`, and comes back in as long again. A button bounces its `Target`, or else the graphic on
/// its object; one that has neither only shrinks.
void BounceDown(Button& button, float time, Handler<> callback, bool ignoreTimeScale, float smallScaleSize);
void BounceDown(Graphic& image, float time, Handler<> callback, bool ignoreTimeScale, float smallScaleSize);
/// Grows for `time`, and goes to scale 1 in as long again.
void BounceUp(SceneObject& target, Vec3 scale, float time, Handler<> callback = {});
void BounceUp(SceneObject& target, float time, Handler<> callback = {});

void BezierMove(SceneObject& target, std::vector<Bezier> bezierPositions, float time, Handler<> callback = {});
void MoveTo(SceneObject& target, Vec3 to, float time, Handler<> callback = {});
void ChangeColorTo(SceneObject& target, Color to, float time, Handler<> callback = {});

void PrepareToScaleUp(SceneObject& target);
/// Always from nothing.
void ScaleUp(SceneObject& target, Vec3 scale, Handler<> callback, float time, bool setIgnoreTimeScale = false);
/// Whatever the time scale.
void ScaleZero(SceneObject& target, Handler<> onComplete, float time);

/// A tap runs `onStart` at once, and `onComplete` when the button has bounced.
void AddListenerWithBounce(Button& target, Handler<> onComplete, Handler<> onStart = {},
                           bool setIgnoreTimescale = false, bool isHUD = false);
/// The same, but `image` bounces in the button's place.
void AddListenerWithBounceSpecialForMiniStore(Button& target, Graphic& image, Handler<> onComplete = {},
                                              Handler<> onStart = {}, bool setIgnoreTimescale = false);

}  // namespace AnimationHelper
