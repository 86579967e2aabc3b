/*
 * Moves cards off the table in delayed routines started by game events. A discard waits and then
 * flies to this object. A finished trick rests, gathers on the winning card, rests again and flies
 * face down to the winner's anchor. A new round stops all routines, so a pending step cannot move
 * cards of the new deal.
 */
#include "table/tricks/DiscardPileView.h"

#include <utility>

#include "base/Errors.h"
#include "rules/EuchreGameEvents.h"
#include "table/animation/AnimationHelper.h"
#include "table/cards/CardViewRegistry.h"
#include "table/sounds/Sounds.h"

namespace EuchreGame {

using AnimationHelper::AnimationConfig;

namespace {

constexpr double DiscardDelay = 0.6;
// From the end of a trick to the flight towards the winner it takes 1 + 0.2 + 0.4 = 1.6 seconds:
// this rest, the gathering and the rest after it.
constexpr double TrickRestSeconds = 1;
constexpr float GatherSeconds = 0.2f;
constexpr double GatheredRestSeconds = 0.4;
constexpr float WinnerDepth = -0.2f;

CardView& ViewOf(const ConstCardPtr& card) {
    return *CardViewRegistry::Instance()->GetCard(card);
}

}  // namespace

void DiscardPileView::RemoveDiscardedCard(const ConstCardPtr& card, SceneObject& parent, float seconds,
                                          bool isCardGathering) {
    CardView& view = ViewOf(card);
    // The parent changes first; the target is then given as the parent's position.
    view.Object().SetParent(&parent);
    view.MoveTo(parent.Pose().Position(), seconds);
    if (isCardGathering) view.TurnFaceDown(false);
}

ConstCardPtr DiscardPileView::GetWinnerCard(Seat winnerSeat, const Trick& currentTrick) {
    ConstCardPtr card = currentTrick.GetCardBySeat(winnerSeat);
    if (!card) throw InvalidOperation("(Vostrek): Should not be happening");
    return card;
}

Handle<SceneObject> DiscardPileView::GetCorrespondentAnchor(Seat seat) const {
    const auto found = anchorRegistry.find(seat);
    return found == anchorRegistry.end() ? nullptr : found->second;
}

void DiscardPileView::OnStart() {
    EuchreGameEvents& events = *EuchreGameEvents::Instance();
    events.OnDiscardCard.Add(
        this, [this](const ConstCardPtr& card, bool playSound) { StartRoutine(DelayDiscardCard(card, playSound)); });
    events.OnFinishTrick.Add(
        this, [this](const IGame&, const ConstTrickPtr& trick) { StartRoutine(CleanTableUpRoutine(trick)); });
    events.OnStartNewRound.Add(this, [this](const IGame&) { StopAllRoutines(); });
}

// The card is taken by value because the routine goes on after the event that started it has
// returned.
Task<> DiscardPileView::DelayDiscardCard(ConstCardPtr card, bool playSound) {
    co_await WaitSeconds(DiscardDelay);
    if (playSound) Sounds::Instance()->PlayCardMove();
    RemoveDiscardedCard(card, Object(), AnimationConfig().TimeForCandidateToReachDiscardPile, false);
}

Task<> DiscardPileView::CleanTableUpRoutine(ConstTrickPtr trick) {
    co_await WaitSeconds(TrickRestSeconds);
    Sounds::Instance()->PlayCardMove();
    DoCollectAnimationForTrick(*trick);
}

void DiscardPileView::DoCollectAnimationForTrick(const Trick& trick) {
    // The trick must already have a winner, and the winner's card must be among those played;
    // otherwise this throws before any card has moved.
    const Seat winnerSeat = trick.WinnerSeat.value();
    const ConstCardPtr winnerCard = GetWinnerCard(winnerSeat, trick);
    Transform& winnerPose = ViewOf(winnerCard).Pose();
    // Taken before the winning card's depth changes, so the other cards gather at the old depth
    // and the winning card stays apart from them.
    const Vec3 place = winnerPose.Position();
    winnerPose.SetPosition(place.WithZ(WinnerDepth));

    const ConstCardList cards = trick.GetCards();
    Handler<> collect(this,
                      [this, winnerSeat, cards] { StartRoutine(StartCollectingCardsAfterDelay(winnerSeat, cards)); });
    // The first card to move takes the callback with it, and the exchange leaves an empty handler
    // for the rest, so collecting starts once. Of four cards three move, all for the same 0.2
    // seconds, so the end of the first stands for all.
    for (const ConstCardPtr& card : cards) {
        if (*card == *winnerCard) continue;
        AnimationHelper::MoveTo(ViewOf(card).Object(), place, GatherSeconds, std::exchange(collect, {}));
    }
}

Task<> DiscardPileView::StartCollectingCardsAfterDelay(Seat winnerSeat, ConstCardList cards) {
    co_await WaitSeconds(GatheredRestSeconds);
    SceneObject& anchor = *GetCorrespondentAnchor(winnerSeat);
    if (TeamTypeHelper::GetTeamOf(winnerSeat) == TeamType::Us) {
        Sounds::Instance()->PlayTrickToPlayer();
    } else {
        Sounds::Instance()->PlayCardMove();
    }
    // This list includes the winning card, which the gathering skipped.
    for (const ConstCardPtr& card : cards) {
        RemoveDiscardedCard(card, anchor, AnimationConfig().TimeForCardsToGetGatheredAfterWinningBet, true);
    }
}

}  // namespace EuchreGame
