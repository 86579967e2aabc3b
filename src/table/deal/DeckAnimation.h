// The shuffle's moves: the deck's top cards go out, one after another, and come back.
#pragma once

#include <vector>

#include "engine/tween/Ease.h"
#include "table/deal/CardAnimation.h"

namespace EuchreGame {

class DeckAnimation : public Component {
public:
    void Play();
    void Stop();
    float GetLength() const;

    SceneObject& GetCard(int index) const { return p_CardsAnimationScripts.at(index)->Object(); }
    /// Stacks all the cards, the first on the origin.
    void SetupSpacing();

    std::vector<Handle<CardAnimation>> p_CardsAnimationScripts;
    /// How many take part in a move.
    int amountOfCards = 0;
    /// The seconds that a card takes to go out, and again to come back.
    float movementSpeed = 0;
    /// The seconds between two cards' starts.
    float intervalFirstIteration = 0;
    Vec3 spacing;

protected:
    struct Throw {
        Vec2 LocalTarget;
        Ease Out;
        Ease Back;
    };

    virtual Throw ThrowOf(int index) = 0;

    void OnEnable() override { SetupSpacing(); }
};

class ShuffleVertically final : public DeckAnimation {
public:
    Ease easeTypeIn = Ease::InCubic;
    Ease easeTypeOut = Ease::OutCubic;
    /// Between the targets of two cards.
    Vec3 offset;
    Handle<SceneObject> firstPosition;

protected:
    Throw ThrowOf(int index) override;
};

class ShuffleHorizontally final : public DeckAnimation {
public:
    Ease easeType = Ease::OutCirc;
    /// The farthest throw. Each card goes at least half as far, to either side.
    Handle<SceneObject> rightPosition;

protected:
    /// Draws from the generator that deals, so that a seed replays the throws with the deals.
    Throw ThrowOf(int index) override;
};

}  // namespace EuchreGame
