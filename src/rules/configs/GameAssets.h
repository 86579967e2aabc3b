// The three configurations that are loaded with the game scene.
#pragma once

#include <memory>

#include "rules/configs/AnimationSpeedConfiguration.h"
#include "rules/configs/Configurations.h"
#include "rules/configs/GameplayConfiguration.h"

namespace EuchreGame {

struct GameAssets {
    /// Reads the shipped values afresh.
    static GameAssets Load();

    std::shared_ptr<Configurations> Settings = std::make_shared<Configurations>();
    AnimationSpeedConfiguration Timings;
    GameplayConfiguration Gameplay;
};

}  // namespace EuchreGame
