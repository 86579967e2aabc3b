// A marker whose colour tells the level at which the computer plays a seat.
#pragma once

#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "rules/Seat.h"

namespace EuchreGame {

class PlayerController;

/// Tints the sprite on its object: red for hard, blue for normal and green for easy.
class AiDebugIcon final : public Component {
public:
    explicit AiDebugIcon(Seat seat) : m_Seat(seat) {}

private:
    void OnStart() override;
    void SetAiDifficulty(const PlayerController& player);

    Seat m_Seat;
    Handle<SpriteRenderer> _sprite;
};

}  // namespace EuchreGame
