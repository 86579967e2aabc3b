// What the game flow asks of the sound player.
#pragma once

namespace EuchreGame {

/// Reached through `Wired`.
class IGameSounds {
public:
    virtual ~IGameSounds() = default;

    virtual void PlayCardMove() {}
    virtual void SetSound(bool /*isOn*/) {}
};

}  // namespace EuchreGame
