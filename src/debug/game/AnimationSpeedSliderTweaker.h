// A slider that tunes one of the game's timings while it runs.
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "rules/configs/AnimationSpeedConfiguration.h"

namespace EuchreGame {

class AnimationSpeedSliderTweaker final : public Component {
public:
    enum class ValueToEdit {
        FINISH_GAME_CUP_DELAY,
        FIRST_PLAYED_CARD_ROUND_DELAY,
        FIRST_PLAYED_CARD_AFTER_POPUP,
        DELAY_DEAL_NEW_ROUND,
        DEAL_CARD_SPEED_FAST,
        DEAL_DURATION_FAST,
        DEAL_DURATION_SLOW,
        DELAY_AFTER_FINISH_ROUND_MOVE_COIN,
    };

    /// The timings must last as long as the scene.
    AnimationSpeedSliderTweaker(AnimationSpeedConfiguration& timings, ValueToEdit whatToChange)
        : SpeedConfigureObject(timings), WhatToChange(whatToChange) {}

    Handle<Label> TimeValueText;
    Handle<Slider> SliderObject;

private:
    void OnStart() override { SliderObject->SetValue(Timing()); }
    void OnFrame() override;
    float& Timing() const;

    AnimationSpeedConfiguration& SpeedConfigureObject;
    ValueToEdit WhatToChange;
};

}  // namespace EuchreGame
