/*
 * Throws the first cards of the deck out and back, each by its own tween sequence. Play sets up
 * the timing and the way back, while the subclasses choose the target and the eases through
 * ThrowOf.
 */
#include "table/deal/DeckAnimation.h"

#include <algorithm>

#include "base/Random.h"
#include "engine/tween/TweenSequence.h"

namespace EuchreGame {

void DeckAnimation::Play() {
    // Cards return to the place they have when their sequence is built, so the stack must be in
    // order first.
    SetupSpacing();
    for (int i = 0; i < amountOfCards; ++i) {
        SceneObject& card = GetCard(i);
        const Throw move = ThrowOf(i);
        TweenSequence(card)
            .AppendDelay(static_cast<float>(i) * intervalFirstIteration)
            .Append(Tween::MoveLocalXy(card, move.LocalTarget, movementSpeed).SetEase(move.Out))
            .Append(Tween::MoveLocalXy(card, card.Pose().LocalPosition().Xy(), movementSpeed).SetEase(move.Back));
    }
}

void DeckAnimation::Stop() {
    // Leaves the cards wherever they are; the next Play stacks them again.
    for (const Handle<CardAnimation>& card : p_CardsAnimationScripts) Tween::CancelAll(card->Object());
}

float DeckAnimation::GetLength() const {
    // Holds one interval more than the last card needs: 10 cards at 0.05 with moves of 0.2 give
    // 0.9 seconds, though the last is back after 0.85.
    return static_cast<float>(std::max(amountOfCards, 0)) * intervalFirstIteration + 2 * movementSpeed;
}

void DeckAnimation::SetupSpacing() {
    for (float place = 0; const Handle<CardAnimation>& card : p_CardsAnimationScripts) {
        card->Pose().SetLocalPosition(spacing * place++);
    }
}

DeckAnimation::Throw ShuffleVertically::ThrowOf(int index) {
    const Vec3 target = firstPosition->Pose().LocalPosition() + offset * static_cast<float>(index);
    return {target.Xy(), easeTypeIn, easeTypeOut};
}

DeckAnimation::Throw ShuffleHorizontally::ThrowOf(int /*index*/) {
    const Vec3 farthest = rightPosition->Pose().LocalPosition();
    Random& random = Random::Shared();
    const float side = random.Value() < 0.5f ? -1 : 1;
    // With the farthest X at 4, a card goes 2 to 4 to the left or right, at a fixed height.
    return {{side * random.Range(farthest.X / 2, farthest.X), farthest.Y}, easeType, easeType};
}

}  // namespace EuchreGame
