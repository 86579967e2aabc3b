/*
 * Ties the pile's visibility to the game's events. It starts hidden, and DealAnimation shows it
 * during a deal; an order-up starts a delayed slide, at whose end it is hidden again. The slide
 * moves this object itself and nothing here brings it back: the next deal does that.
 */
#include "table/deal/DummyDeck.h"

#include "engine/tween/Tween.h"
#include "game/AnimationTimings.h"
#include "rules/EuchreGameEvents.h"
#include "table/indicators/CandidateView.h"
#include "table/sounds/Sounds.h"

namespace EuchreGame {
namespace {

constexpr float LeaveDelay = 1;

}  // namespace

void DummyDeck::SetVisibilityOfDummyDeck(bool visibility) {
    // Inactive objects count too, or sprites under a switched-off parent would come back in their
    // old state.
    for (auto* sprite : m_DeckDummySpriteRenderer->Object().FindAllBelow<SpriteRenderer>(Inactive::Include)) {
        sprite->SetEnabled(visibility);
    }
}

void DummyDeck::OnStart() {
    SetVisibilityOfDummyDeck(false);
    EuchreGameEvents& events = *EuchreGameEvents::Instance();
    events.OnElectTrumpByOrderUp.Add(
        this, [this](const IPlayerController&, const IPlayerController&, const ConstCardPtr&) { Leave(); });
    events.OnStartTrumpDecision.Add(this, [this](const IPlayerController&) { SetVisibilityOfDummyDeck(false); });
    // A loaded game may resume with or without a face-up card, so the game's state decides.
    events.OnLoadGame.Add(this,
                          [this](const IGame& game) { SetVisibilityOfDummyDeck(CandidateView::IsCardTurnedUp(game)); });
}

void DummyDeck::Leave() {
    // The delay comes on top: with 0.5 here, the pile is hidden 1.5 seconds after the order.
    const float seconds = AnimationHelper::AnimationConfig().TimeForDummyDeckToLeave;
    // Where it stops is off the table only for the screen of the moment: a wider one would bring it back into view.
    Tween::Move(Object(), m_TargetForDummyDeckLeave->Pose().Position(), seconds)
        .SetDelay(LeaveDelay)
        .OnStart([] { Sounds::Instance()->PlayCardMove(); })
        .OnComplete(this, [this] { SetVisibilityOfDummyDeck(false); });
}

}  // namespace EuchreGame
