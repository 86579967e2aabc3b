/*
 * Draws the shadow from the card's pose of the moment, just behind it and a little lower on the
 * screen.
 */
#include "table/cards/CardShadow.h"

#include "engine/graphics/DrawList.h"

namespace EuchreGame {
namespace {

constexpr float Depth = 0.005f;
constexpr float Drop = 0.03f;
constexpr float Strength = 0.85f;

}  // namespace

DrawOrder CardShadow::Order() const {
    return {DrawLayer::World, SortingOrder(), Pose().Position().Z + Depth};
}

void CardShadow::Draw(DrawList& list) {
    if (!Object().FindEnabled<SpriteRenderer>()) return;
    Affine toScreen = LocalToScreen();
    // The drop scales with the card's drawn size: an axis 100 long gives a drop of 3.
    toScreen.Origin.Y -= Drop * toScreen.AxisY.Xy().Length();
    list.AddSprite(_sprite, _sprite.Bounds(), toScreen, Color::White().WithAlpha(Strength));
}

}  // namespace EuchreGame
