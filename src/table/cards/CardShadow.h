// The soft shadow under the card on its object.
#pragma once

#include <utility>

#include "engine/graphics/SpriteRenderer.h"

namespace EuchreGame {

/// Falls down the screen and stays behind the card, however that is turned or flipped, and shows only while it does.
class CardShadow final : public WorldDrawable {
public:
    explicit CardShadow(Sprite sprite) : _sprite(std::move(sprite)) {}

    DrawOrder Order() const override;
    void Draw(DrawList& list) override;

private:
    Sprite _sprite;
};

}  // namespace EuchreGame
