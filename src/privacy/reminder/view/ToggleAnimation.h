// A switch that turns itself on, to show the player what to do.
#pragma once

#include "engine/ui/Image.h"

namespace Tessora::Modules::PersonalizedAdsReminder::View::Animation {

class ToggleAnimation final : public Component {
public:
    /// The dot moves, and then the colour changes, whatever the time scale.
    Task<> TurnOn() const;

    Handle<Image> toggleBackground;
    Handle<Image> toggleDot;
    Color backgroundEnableColor;
    Color backgroundDisableColor;
    Vec2 dotPosition1;
    Vec2 dotPosition2;
    float movementDotAnimationTime = 0.25f;
    float fadeToggleAnimationTime = 0.2f;
};

}  // namespace Tessora::Modules::PersonalizedAdsReminder::View::Animation
