/*
 * Runs one channel: `Execute` sets the target and lets it operate, at once or after a delay, and
 * `Tick` steps it until the final state is reached.
 */
#include "table/motion/UiMotionBase.h"

#include "engine/time/Time.h"

namespace EuchreGame {

void UiMotionBase::Execute(Vec3 target, float speed, float delay) {
    Target = target;
    Speed = speed;
    if (delay == 0) {
        IsOperating = true;
    } else {
        Handler.StartRoutine(AllowMotion(delay));
    }
}

void UiMotionBase::Tick() {
    if (!IsOperating) return;
    if (!CheckFinalState()) return KeepMotion(Speed * Time::Delta());
    // Cleared before the callback, so that an `Execute` called from there stays in force.
    IsOperating = false;
    OnMotionEnds();
    if (OnFinishMotion) OnFinishMotion();
}

Task<> UiMotionBase::AllowMotion(float delay) {
    co_await WaitSeconds(delay);
    IsOperating = true;
}

}  // namespace EuchreGame
