/*
 * Supplies the small building steps that the other table builders share: places, sprites, places
 * off screen and whole cards. Each adds an object below a given parent and returns it or its
 * renderer, except `MakeCard`, which equips an object that exists already.
 */
#include "table/scene/TableParts.h"

#include <array>
#include <utility>

#include "table/cards/CardShadow.h"
#include "table/layout/AnchorTransform.h"

namespace EuchreGame::TableParts {
namespace {

/// Enough for a card turned any way, with its shadow.
constexpr float OffScreenDistance = 1.4f;
constexpr float HighlightDepth = -0.002f;

SpriteRenderer& AddSide(SceneObject& object, Sprite sprite = {}) {
    auto& side = object.Add<SpriteRenderer>(std::move(sprite));
    side.SetOneSided(true);
    side.SetSortingOrder(Layer::Cards);
    return side;
}

}  // namespace

SceneObject& AddPlace(SceneObject& parent, std::string name, Vec3 localPosition) {
    SceneObject& place = parent.AddChild(std::move(name));
    place.Pose().SetLocalPosition(localPosition);
    return place;
}

SpriteRenderer& AddSprite(SceneObject& parent, std::string name, std::string_view sprite, int layer) {
    auto& renderer = parent.AddChild(std::move(name)).Add<SpriteRenderer>(Sprite::Load("table/" + std::string(sprite)));
    renderer.SetSortingOrder(layer);
    return renderer;
}

SceneObject& AddPlaceOffScreen(SceneObject& parent, std::string name, Seat side) {
    constexpr std::array<Vec2, 4> Outwards{{{0, -1}, {-1, 0}, {0, 1}, {1, 0}}};
    const Vec2 outwards = Outwards.at(static_cast<std::size_t>(side));
    // Far out until the anchor has had its first frame.
    SceneObject& place = AddPlace(parent, std::move(name), Vec3::From(outwards * 100));
    // For the top seat this gives the anchor (0.5, 1) and the offset (0, 1.4); for the left one,
    // (0, 0.5) and (-1.4, 0).
    place.Add<AnchorTransform>(Vec2{0.5f, 0.5f} + outwards / 2, outwards * OffScreenDistance).FollowsScreen = true;
    return place;
}

void MakeCard(SceneObject& object, Settings settings) {
    AddSide(object);
    // The back is turned over against the face, and both are one-sided, so a card shows one or the
    // other depending on which way it is turned.
    AddSide(object.AddChild("Back")).Pose().SetLocalEuler(CardMotion::FaceDown);
    AddSide(AddPlace(object, "Highlight", {0, 0, HighlightDepth}), Sprite::Load("table/trump-highlight"));
    object.Add<CardShadow>(Sprite::Load("table/card-shadow"));
    object.Add<CardView>(std::move(settings));
}

}  // namespace EuchreGame::TableParts
