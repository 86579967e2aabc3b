/*
 * Reads the timings from the current game controller, but keeps the bidding flag in a global of
 * its own, which starts false and holds until it is set again.
 */
#include "game/AnimationTimings.h"

#include "base/Global.h"
#include "game/GameController.h"

namespace {

struct TimingState {
    bool FirstPlayAfterBidding = false;
};

}  // namespace

EuchreGame::AnimationSpeedConfiguration& AnimationHelper::AnimationConfig() {
    return EuchreGame::GameController::Instance()->AnimationConfiguration;
}

bool AnimationHelper::FirstPlayAfterBidding() {
    return Global<TimingState>::Get().FirstPlayAfterBidding;
}

void AnimationHelper::SetFirstPlayAfterBidding(bool value) {
    Global<TimingState>::Get().FirstPlayAfterBidding = value;
}
