// Where to put a finger on a card, whether or not the card would answer.
#pragma once

#include "engine/ui/TapArea.h"
#include "table/cards/CardView.h"

namespace EuchreGame {

/// On the screen. A hand leaves this corner of every card in sight.
inline Vec2 IndexCornerOf(const CardView& card) {
    const Rect bounds = card.Object().Get<TapArea>().ScreenRect();
    return bounds.Min() + bounds.Size() * Vec2{0.15f, 0.85f};
}

}  // namespace EuchreGame
