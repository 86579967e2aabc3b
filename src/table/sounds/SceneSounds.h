// Lets the game flow, which knows no scene, play the scene's sounds.
#pragma once

#include "game/hooks/IGameSounds.h"
#include "table/sounds/Sounds.h"

namespace EuchreGame {

class SceneSounds final : public IGameSounds {
public:
    void PlayCardMove() override { Sounds::Instance()->PlayCardMove(); }
    void SetSound(bool isOn) override { Sounds::Instance()->SetSound(isOn); }
};

}  // namespace EuchreGame
