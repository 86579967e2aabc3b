// Keeps its object turning, whatever the time scale.
#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace Tessora::Modules::Advertisement::Ui {

class ImageRotator final : public Component {
public:
    /// Degrees a second.
    float speed = -120;

protected:
    void OnFrame() override { Pose().SetLocalEuler(Pose().LocalEuler() + Vec3{0, 0, speed * Time::UnscaledDelta()}); }
};

}  // namespace Tessora::Modules::Advertisement::Ui
