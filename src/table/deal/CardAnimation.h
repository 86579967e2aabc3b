// A card sprite of the deck, whose first child shows the chosen back.
#pragma once

#include "engine/graphics/SpriteRenderer.h"
#include "table/themes/CardsBackTheme.h"

namespace EuchreGame {

class CardAnimation final : public Component {
protected:
    void OnCreate() override {
        _cardBack = Object().Child(0).Get<SpriteRenderer>();
        CardsBackTheme::OnChangeCardBack().Add(this, [this](const Sprite& back, int) { _cardBack->SetSprite(back); });
    }

private:
    Handle<SpriteRenderer> _cardBack;
};

}  // namespace EuchreGame
