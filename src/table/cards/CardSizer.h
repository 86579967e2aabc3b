// Lets a card grow or shrink to the size of the place that it has moved to: some hands are drawn small.
#pragma once

#include "base/Maths.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace EuchreGame {

class CardSizer final : public Component {
public:
    static constexpr float ScalePerSecond = 2.5f;

protected:
    void OnFrame() override {
        Pose().SetLocalScale(Vec3::All(MoveTowards(Pose().LocalScale().X, 1, ScalePerSecond * Time::Delta())));
    }
};

}  // namespace EuchreGame
