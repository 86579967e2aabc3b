/*
 * Copies a slider's value into one chosen timing on every frame. OnStart sets the slider from that
 * timing beforehand, and a change made elsewhere is overwritten at the next frame.
 */
#include "debug/game/AnimationSpeedSliderTweaker.h"

#include <array>

#include "base/text/Format.h"

namespace EuchreGame {

void AnimationSpeedSliderTweaker::OnFrame() {
    TimeValueText->SetText(ToText(SliderObject->Value(), "F3"));
    Timing() = SliderObject->Value();
}

float& AnimationSpeedSliderTweaker::Timing() const {
    using Timings = AnimationSpeedConfiguration;
    // The order must match ValueToEdit: DEAL_CARD_SPEED_FAST is 4 and picks
    // TimeForCardToBeDealtInBetweenRounds.
    static constexpr std::array byValueToEdit{
        &Timings::CupDelayTime,
        &Timings::ExtraDelayForFirstHand,
        &Timings::DelayPlayFirstCardAfterPopup,
        &Timings::DelayToStartDealingInbetweenRounds,
        &Timings::TimeForCardToBeDealtInBetweenRounds,
        &Timings::ShortDealAnimationTime,
        &Timings::LongDealAnimationTime,
        &Timings::DelayForStartMoveCoinAfterNewRound,
    };
    return SpeedConfigureObject.*byValueToEdit.at(static_cast<int>(WhatToChange));
}

}  // namespace EuchreGame
