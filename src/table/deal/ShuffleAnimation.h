// Opens each hand on the table: the shuffle, for a game's first, and then the deal.
#pragma once

#include <vector>

#include "core/utilities/SceneSingleton.h"
#include "table/deal/DealAnimation.h"
#include "table/deal/DeckAnimation.h"
#include "table/layout/SpriteSorting.h"

namespace EuchreGame {

/// Its object, which also has the two shuffle moves, is active only while it plays. At the end the real hands are
/// shown.
class ShuffleAnimation final : public SceneSingleton<ShuffleAnimation> {
public:
    /// Hides the deck under the up card, and makes the sprites a face-down deck again.
    void ResetAnimation();
    /// Replaces whatever is playing. Returns `GetLength()`.
    float Play(DealAnimationInfo dealAnimationInfo, bool playWholeAnimation);
    /// Nominal: the game waits by its own timings.
    float GetLength() const { return length; }

    void Show() { content->SetActive(true); }
    void Hide() { content->SetActive(false); }

    Handle<SceneObject> content;
    /// The last is the one that is turned up.
    std::vector<Handle<SceneObject>> m_CardObjects;
    float length = 5;
    Handle<EuchreGame::DealAnimation> DealAnimation;
    Handle<CandidateView> m_CandidateView;
    Handle<DummyDeck> m_DummyDeckUnderTrump;
    std::vector<Handle<SpriteSorting>> m_HandSpriteSorters;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    Task<> PlayRotine(DealAnimationInfo dealAnimationInfo, bool playWholeAnimation);
    Task<> Shuffle();

    Handle<DeckAnimation> _shuffleHorizontally;
    Handle<DeckAnimation> _shuffleVertically;
    Quat m_OriginalCardsRotation;
};

}  // namespace EuchreGame
