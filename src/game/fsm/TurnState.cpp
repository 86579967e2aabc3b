/*
 * Takes the seats of a trick in turn: it marks the playable cards, asks for one, and moves on when
 * the answer arrives. Starting and finishing a turn call each other, so a seat that sits out is
 * passed over at once. When nobody is left to play, the trick state is pushed to close the trick.
 */
#include "game/fsm/TurnState.h"

#include <algorithm>

#include "game/fsm/TrickState.h"
#include "game/hooks/IGameSounds.h"
#include "rules/Exceptions.h"
#include "rules/hooks/Wiring.h"

namespace EuchreGame {

void TurnState::OnEnterState() {
    NoteEntry("[STATES]:Entering Turn State");
    RequireGameInProgress();
    StartCurrentPlayerTurn();
}

void TurnState::StartCurrentPlayerTurn() {
    IPlayerController& player = CurrentPlayer();
    if (IsPartnerGoingAlone(player)) return FinishCurrentPlayerTurn();

    Game.SetIsTurnInProgress(true);
    Hand& hand = Game.MutableHand(player.Seat());
    hand.MakeAllCardsUnplayable();
    // The marks are built afresh each turn, because a card that was playable in one trick may not
    // be in the next.
    for (const CardPtr& card : HandHelper::GetPlayableCards(hand, Game)) card->SetIsPlayableThisTurn(true);
    player.AskToPlayCard();
    Events().StartTurn(player);
}

void TurnState::ExecutePlayCardFromHand(Suit suit, Rank rank, int playerId) {
    RequireTurnInProgress();
    IPlayerController& player = CurrentPlayer();
    if (playerId != player.Id()) return;

    Hand& hand = Game.MutableHand(player.Seat());
    const CardPtr card = hand.GetCard(suit, rank);
    // Throws before anything has changed, so the trick and the hand stay as they were.
    if (!card) throw Exceptions::AttemptToPlayCardNotInHandException(suit, rank);

    Game.MutableCurrentRound().CurrentTrick().AddTurn(Turn(card, player.Seat()));
    hand.RemoveCard(card);
    Wired<IGameSounds>().PlayCardMove();
    Events().PlayCard(player, card);
    FinishCurrentPlayerTurn();
}

// A seat that sits out comes through here too, so its turn is announced as finished without having
// been announced as started.
void TurnState::FinishCurrentPlayerTurn() {
    Game.SetIsTurnInProgress(false);
    Events().FinishTurn(CurrentPlayer());
    if (HaveAllPlayersPlayedOrPartnerIsAlone()) return Fsm.PushState<TrickState>();
    Game.MutableDealerLogic().UpdateCurrentPlayer();
    StartCurrentPlayerTurn();
}

bool TurnState::IsPartnerGoingAlone(const IPlayerController& player) const {
    return Game.CurrentRound().SitsOut(player.Seat());
}

bool TurnState::HaveAllPlayersPlayedOrPartnerIsAlone() const {
    // A seat that sits out counts as done: when one of four players goes alone, three cards fill
    // the trick.
    return std::ranges::all_of(Game.Players(), [this](const IPlayerController* player) {
        return player->HasPlayed() || IsPartnerGoingAlone(*player);
    });
}

}  // namespace EuchreGame
