/*
 * Runs the opening of a hand as one routine. Play halts the previous routine and shuffle moves,
 * shows the content and starts PlayRotine, which shuffles or briefly waits, sorts the hands'
 * sprites, awaits the deal and hands over to the real cards. Play does not call ResetAnimation,
 * which undoes what a deal did to the sprites.
 */
#include "table/deal/ShuffleAnimation.h"

#include <utility>

#include "game/AnimationTimings.h"
#include "game/GameController.h"
#include "rules/EuchreGameEvents.h"
#include "table/cards/CardShadow.h"

namespace EuchreGame {
namespace {

constexpr double PauseBeforeShuffle = 0.25;
constexpr double PauseAfterShuffle = 0.2;

}  // namespace

void ShuffleAnimation::ResetAnimation() {
    m_DummyDeckUnderTrump->SetVisibilityOfDummyDeck(false);
    for (const Handle<SceneObject>& card : m_CardObjects) {
        // The deal has spun the sprites and turned some face up; this undoes both.
        card->Pose().SetRotation(m_OriginalCardsRotation);
        // The flight scaled each card to the size of its hand.
        card->Pose().SetLocalScale(Vec3::All(1));
        card->Get<CardShadow>().SetEnabled(false);  // stacked, they would add up to black
    }
}

float ShuffleAnimation::Play(DealAnimationInfo dealAnimationInfo, bool playWholeAnimation) {
    StopAllRoutines();
    // Ending the routine does not end tweens that it has already started, so both moves are
    // stopped as well.
    _shuffleHorizontally->Stop();
    _shuffleVertically->Stop();
    Show();
    StartRoutine(PlayRotine(std::move(dealAnimationInfo), playWholeAnimation));
    return length;
}

void ShuffleAnimation::OnAwake() {
    _shuffleHorizontally = Object().Get<ShuffleHorizontally>();
    _shuffleVertically = Object().Get<ShuffleVertically>();
    // Taken before any deal has turned the sprites. The first card's rotation serves for all of
    // them.
    m_OriginalCardsRotation = m_CardObjects.at(0)->Pose().Rotation();

    // A resumed game shows no deal, and needs these two in their place all the same.
    const Vec3 upCardPosition = m_CardObjects.back()->Pose().Position();
    m_CandidateView->Pose().SetPosition(upCardPosition);
    m_DummyDeckUnderTrump->Pose().SetPosition(upCardPosition);
}

void ShuffleAnimation::OnStart() {
    EuchreGameEvents::Instance()->OnLoadGame.Add(this, [this](const IGame&) { Hide(); });
    Object().SetActive(false);
}

Task<> ShuffleAnimation::PlayRotine(DealAnimationInfo dealAnimationInfo, bool playWholeAnimation) {
    if (playWholeAnimation) {
        co_await Shuffle();
    } else {
        co_await WaitSeconds(AnimationHelper::AnimationConfig().DelayToStartDealingInbetweenRounds);
    }
    for (const Handle<SpriteSorting>& sorter : m_HandSpriteSorters) sorter->Sort();
    // A hand that skips the shuffle is also dealt at the faster setting.
    co_await DealAnimation->DoAnimation(std::move(dealAnimationInfo), !playWholeAnimation);

    Object().SetActive(false);
    // Nothing is awaited after the deal, so the sprites go and the real cards appear in the same
    // step.
    GameController::Instance()->ShowHandCardSprites(true);
}

Task<> ShuffleAnimation::Shuffle() {
    co_await WaitSeconds(PauseBeforeShuffle);
    co_await NextFrame();
    // The two horizontal passes look different, as each throw is drawn at random.
    for (const Handle<DeckAnimation>& move : {_shuffleVertically, _shuffleHorizontally, _shuffleHorizontally}) {
        move->Play();
        // The next move restacks the cards as it begins, so this one must be over by then.
        co_await WaitSeconds(move->GetLength());
    }
    co_await WaitSeconds(PauseAfterShuffle);
}

}  // namespace EuchreGame
