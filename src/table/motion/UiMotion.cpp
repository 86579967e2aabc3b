/*
 * Steps a host's position, rotation and scale towards their targets, as three channels that each
 * supply a test for arrival, a step and a final snap to `UiMotionBase`. Rotation turns at constant
 * speed, scale covers a share of the remaining way, and movement does either, by `IsConstant`.
 * Each channel starts and ends by itself.
 */
#include "table/motion/UiMotion.h"

#include <cmath>

#include "base/Maths.h"
#include "table/motion/StepTowards.h"

namespace EuchreGame {

void UiMotionMovement::Execute(Vec2 point, float speed, float delay, float z) {
    // The depth changes at once, even when the move itself waits for a delay.
    TeleportZ(z);
    Execute(Vec3::From(point), speed, delay);
}

void UiMotionMovement::TeleportZ(float z) {
    Z = z;
    Teleport(Handler.Pose().Position().WithZ(z));
}

bool UiMotionMovement::CheckFinalState() const {
    return (Target - Handler.Pose().Position()).Xy().Length() <= Threshold();
}

void UiMotionMovement::KeepMotion(float step) {
    const Vec2 from = Handler.Pose().Position().Xy();
    // The target's depth plays no part: each step puts the host at `Z`, which a plain `Execute`
    // leaves as it was.
    Teleport(Vec3::From(IsConstant ? StepTowards(from, Target.Xy(), step) : Lerp(from, Target.Xy(), step), Z));
}

void UiMotionMovement::OnMotionEnds() {
    Teleport(Target.WithZ(Handler.Pose().Position().Z));
}

bool UiMotionRotation::CheckFinalState() const {
    const float distance = (Target - Current().Euler()).Length();
    // Target -90 against a reported 270 is 360 apart, and so counts as reached.
    const bool isAFullTurnAway = std::floor(distance) == 360;
    // A target such as -90 never equals the reported angles, which run from 0 to 360.
    return distance <= Threshold() || isAFullTurnAway || Current() == Quat::FromEuler(Target);
}

void UiMotionRotation::KeepMotion(float step) {
    const Quat target = Quat::FromEuler(Target);
    const float angle = Current().AngleTo(target);
    // With 90 degrees left and a step of 3, this goes 1/30 of the way. An angle of 0 takes the
    // target itself, which avoids dividing by it.
    Turn(angle <= step ? target : Quat::Slerp(Current(), target, step / angle));
}

Quat UiMotionRotation::Current() const {
    return IsLocal ? Handler.Pose().LocalRotation() : Handler.Pose().Rotation();
}

void UiMotionRotation::Turn(Quat rotation) {
    if (IsLocal) return Handler.Pose().SetLocalRotation(rotation);
    Handler.Pose().SetRotation(rotation);
}

bool UiMotionScale::CheckFinalState() const {
    return (Target - Handler.Pose().LocalScale()).Length() <= Threshold();
}

void UiMotionScale::KeepMotion(float step) {
    Handler.Pose().SetLocalScale(Lerp(Handler.Pose().LocalScale(), Target, step));
}

void UiMotion::Tick() {
    Movement.Tick();
    Rotation.Tick();
    Scale.Tick();
}

void UiMotion::RotateLocalTo(Vec3 angles, float speed) {
    Rotation.IsLocal = true;
    RotateTo(angles, speed);
}

}  // namespace EuchreGame
