/*
 * Lays one seat's card on the table and tints the cards of the trick by who is winning. Every slot
 * hears each play, but only the slot of the player's seat acts: it lays the card and then
 * schedules a tint for the whole trick. When a game is loaded, each slot lays its own card at once
 * and starts the tints without the delay. A new round stops tints that are still waiting.
 */
#include "table/tricks/TableSlotView.h"

#include <array>

#include "game/data/GameData.h"
#include "rules/EuchreGameEvents.h"
#include "table/animation/AnimationHelper.h"
#include "table/cards/CardViewRegistry.h"

namespace EuchreGame {
namespace {

constexpr double TintDelay = 0.4;
constexpr float TintSeconds = 0.15f;
constexpr Color LosingColor{0.5f, 0.5f, 0.5f, 1};

CardView::UnFlipType SideOf(Seat seat) {
    using enum CardView::UnFlipType;
    // The order must follow the values of Seat: 0 gives Bottom and 2 gives Top. A value above 3
    // makes at() throw.
    return std::array{Bottom, Left, Top, Right}.at(static_cast<std::size_t>(seat));
}

void Tint(const Turn& turn, const TableSlotView::ChangeColorVars& vars) {
    const Color color = turn.Seat == vars.WinnerSeat ? Color::White() : LosingColor;
    AnimationHelper::ChangeColorTo(vars.View->Object(), color, TintSeconds);
}

const Round& CurrentRound() {
    return GameData::Instance()->CurrentGame().CurrentRound();
}

}  // namespace

void TableSlotView::SetCard(CardView& cardView, bool isImmediate) {
    cardView.Object().SetParent(&Object());
    cardView.TurnFaceUp(isImmediate, SideOf(_seat));
    cardView.SetColor(Color::White());
    cardView.MoveTo(Pose().Position(), isImmediate);
}

void TableSlotView::ChangeColorOfCardBasedOnTurn(const Turn& turn) {
    Tint(turn, GetChangeColorVarsForTurn(turn));
}

// The winner is that of the trick current at the time of the call, whichever trick the turn came
// from.
TableSlotView::ChangeColorVars TableSlotView::GetChangeColorVarsForTurn(const Turn& turn) {
    const Round& round = CurrentRound();
    return {CardViewRegistry::Instance()->GetCard(turn.PlayedCard),
            round.CurrentTrick().EvaluateWinnerSeat(round.TrumpInfo.Trump)};
}

void TableSlotView::OnStart() {
    EuchreGameEvents& events = *EuchreGameEvents::Instance();
    events.OnPlayCard.Add(this, &TableSlotView::OnPlayCard);
    events.OnLoadGame.Add(this, &TableSlotView::OnLoadGame);
    events.OnStartNewRound.Add(this, [this](const IGame&) { StopAllRoutines(); });
}

void TableSlotView::OnPlayCard(const IPlayerController& player, const ConstCardPtr& card) {
    if (player.Seat() != _seat) return;
    Lay(card, false);
    GreyCardsInTrickDependingOnWhichIsWinning();
}

void TableSlotView::OnLoadGame(const IGame& game) {
    const ConstRoundPtr round = game.History().GetCurrentRound();
    // Stays null when there is no round or it is not in progress, and then nothing is laid.
    const ConstTrickPtr trick = round && game.IsRoundInProgress() ? round->GetCurrentTrick() : nullptr;
    if (!trick) return;

    // The seat may not have played yet. Laying turns a card white, so tinting comes after it. Each
    // slot tints the whole trick, so a card laid by a later slot still ends in the right color.
    if (const ConstCardPtr card = trick->GetCardBySeat(_seat)) Lay(card, true);
    SetColorsOfTableCardsOnLoadGame(*trick);
}

void TableSlotView::SetColorsOfTableCardsOnLoadGame(const Trick& trick) const {
    if (!m_Configurations->ShowTrickWinningHighlightOntable) return;
    for (const Turn& turn : trick.Turns) ChangeColorOfCardBasedOnTurn(turn);
}

void TableSlotView::Lay(const ConstCardPtr& card, bool isImmediate) {
    CardView& view = *CardViewRegistry::Instance()->GetCard(card);
    view.SetInteractable(false, true);
    SetCard(view, isImmediate);
}

void TableSlotView::GreyCardsInTrickDependingOnWhichIsWinning() {
    if (!m_Configurations->ShowTrickWinningHighlightOntable) return;
    // Goes through all turns and not just the new one, since a new card that takes the lead must
    // also grey the card that led before.
    for (const Turn& turn : CurrentRound().CurrentTrick().Turns) StartRoutine(ChangeColorOfCardAfterDelay(turn));
}

Task<> TableSlotView::ChangeColorOfCardAfterDelay(Turn turn) {
    const ChangeColorVars vars = GetChangeColorVarsForTurn(turn);  // now: the next trick may have begun by then
    // The fade starts 0.4 seconds after the play and ends at 0.55.
    co_await WaitSeconds(TintDelay);
    Tint(turn, vars);
}

}  // namespace EuchreGame
