// The timing and the tweens with which both panels pop open and shut.
#pragma once

#include <cstddef>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Tessora::Modules::CrossPromotion::Ui {

class PanelAnimations : public Component {
public:
    // In seconds.
    float delayOpen = 0.4f;
    float delayBetweenIcons = 0.15f;
    float timeScaleOpen = 0.4f;
    float timeScaleClose = 0.4f;

    // OutBack runs a little past full size and settles; InBack swells a little before it shrinks.
    Ease easeOpen = Ease::OutBack;
    Ease easeClose = Ease::InBack;

protected:
    static void SetScale(SceneObject& object, float scale) { object.Pose().SetLocalScale(Vec3::All(scale)); }

    /// From nothing.
    Tween Grow(SceneObject& object, bool ignoreTimeScale) const {
        // Starts from zero even if an earlier tween left the object half grown.
        SetScale(object, 0);
        return Tween::Scale(object, Vec3::All(1), timeScaleOpen).SetEase(easeOpen).SetUnscaled(ignoreTimeScale);
    }

    Tween Shrink(SceneObject& object, bool ignoreTimeScale) const {
        // Starts from whatever scale the object has now, so closing during an opening does not
        // jump.
        return Tween::Scale(object, {}, timeScaleClose).SetEase(easeClose).SetUnscaled(ignoreTimeScale);
    }

    // By default, four icons give 0.15 * 4 = 0.6 seconds, and no icons give 0.
    float TimeForIcons(std::size_t count) const { return delayBetweenIcons * static_cast<float>(count); }
};

}  // namespace Tessora::Modules::CrossPromotion::Ui
