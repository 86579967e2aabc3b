/*
 * Supplies the steps that the states have in common: noting an entry, checking that play is under
 * way, and taking cards out of play. The id noted on entry is the one that EuchreFsm looks up to
 * resume a stored game.
 */
#include "game/fsm/BaseState.h"

#include "core/diagnostics/CrashBreadcrumbHistory.h"
#include "rules/Exceptions.h"

namespace EuchreGame {

void BaseState::NoteEntry(std::string_view breadcrumb) {
    CrashBreadcrumbHistory::LogHistory(breadcrumb);
    Game.SetStateId(_id);
}

void BaseState::RequireGameInProgress() const {
    if (!Game.IsGameInProgress()) throw Exceptions::GameNotInProgressException();
}

void BaseState::RequireTurnInProgress() const {
    RequireGameInProgress();
    if (!Game.IsTurnInProgress()) throw Exceptions::TurnNotInProgressException();
}

void BaseState::Discard(const ConstCardPtr& card, bool playSound) {
    Game.MutableCurrentRound().AddToDiscard(card);
    Events().DiscardCard(card, playSound);
}

void BaseState::GoAlone() {
    IPlayerController& player = CurrentPlayer();
    Game.MutableBid(player.Seat()).SetAlone(true);

    Hand& partnerHand = Game.MutableHand(Game.GetPartner(player).Seat());
    // The cards must land in the discard pile: FindDamage rejects a round in progress in which a
    // card is missing.
    for (const ConstCardPtr& card : HandHelper::GetAllCards(partnerHand)) {
        partnerHand.RemoveCard(card);
        Discard(card);
    }
    Events().GoAlone(player);
    Game.MutableDealerLogic().UpdatePlayerOrderBasedOnCurrentStarterSeat();
}

}  // namespace EuchreGame
