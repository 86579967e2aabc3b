/*
 * Lays the up card on this object, face up and with its input off, and keeps the object inactive
 * until SetCandidateVisibility is called. A loaded game takes the same path but shows the card at
 * once, provided the bidding is still about it.
 */
#include "table/indicators/CandidateView.h"

#include <algorithm>

#include "rules/EuchreGameEvents.h"
#include "table/cards/CardViewRegistry.h"

namespace EuchreGame {

bool CandidateView::IsCardTurnedUp(const IGame& game) {
    const ConstRoundPtr round = game.History().GetCurrentRound();
    // The last test fails once every bid has had its order-up question: with three of four asked
    // the card is still up. An empty list of bids also counts as all asked.
    return round && game.IsRoundInProgress() && round->TrumpInfo.Candidate() && !round->TrumpInfo.IsTrumpDecided &&
           !std::ranges::all_of(round->Bids, &BidInfo::HasAskedOrderedUpChoice);
}

void CandidateView::OnStart() {
    EuchreGameEvents& events = *EuchreGameEvents::Instance();
    events.OnDecideTrumpCandidate.Add(this, &CandidateView::OnDecideTrumpCandidate);
    events.OnLoadGame.Add(this, &CandidateView::OnLoadGame);
}

void CandidateView::OnDecideTrumpCandidate(const ConstCardPtr& card) {
    CardView& view = *CardViewRegistry::Instance()->GetCard(card);
    view.TurnFaceUp(false);
    view.SetInteractable(false, true);
    // Hidden before the card is put on, so that it does not show early.
    SetCandidateVisibility(false);
    view.SetColor(Color::White());
    view.PutOn(Object());
}

void CandidateView::OnLoadGame(const IGame& game) {
    if (!IsCardTurnedUp(game)) return;
    OnDecideTrumpCandidate(game.CurrentRound().TrumpInfo.Candidate());
    SetCandidateVisibility(true);
}

}  // namespace EuchreGame
