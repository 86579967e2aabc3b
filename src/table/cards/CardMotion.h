// Flips, moves and turns one card view.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace EuchreGame {

class CardMotion {
public:
    /// The side of the table that a card is turned up from.
    enum class UnFlipType { Top, Left, Right, Bottom };

    /// Local angles.
    static constexpr Vec3 FaceUp{};
    static constexpr Vec3 FaceDown{0, 180, 0};

    explicit CardMotion(SceneObject& card) : _card(card) {}

    /// Only an immediate flip cancels one that is running.
    void TurnFaceUp(bool isImmediate, UnFlipType unFlipType);
    void TurnFaceDown(bool isImmediate) { Flip(FaceDown, isImmediate); }

    /// An immediate move or turn is a tween too, of no length.
    void MoveTo(Vec3 worldSpace, bool isImmediate) const;
    void MoveTo(Vec3 worldSpace, float seconds) const;
    void RotateTo(Vec3 rotation, bool isImmediate) const;

private:
    void Flip(Vec3 angles, bool isImmediate);

    SceneObject& _card;
    Tween _flip;
};

}  // namespace EuchreGame
