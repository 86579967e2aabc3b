/*
 * Builds one view for each suit and rank, finds a view by the card it stands for, and resets the
 * views on game events. A new game or dismissed windows bring every view back to the start
 * position, while a new round only clears the colours.
 */
#include "table/cards/CardViewRegistry.h"

#include <algorithm>
#include <string>

#include "rules/EuchreGameEvents.h"

namespace EuchreGame {

Handle<CardView> CardViewRegistry::GetCard(const ConstCardPtr& card) const {
    // A null card matches no view, and is tested before it is dereferenced, so it ends in the
    // empty handle too.
    const auto found = std::ranges::find_if(_cards, [&](const auto& view) { return card && view->Shown() == *card; });
    return found == _cards.end() ? nullptr : *found;
}

void CardViewRegistry::ResetCardViews() {
    for (const Handle<CardView>& view : _cards) view->ResetColor();
}

void CardViewRegistry::ResetCardsImmediate() {
    for (const Handle<CardView>& view : _cards) TakeBack(*view);
}

void CardViewRegistry::TakeBack(CardView& view) {
    // Tweens go first: one still running would carry the card off again from where it is about to
    // be laid.
    Tween::CancelAll(view.Object());
    view.SetInteractable(false, false);
    view.SetColor(Color::White());
    view.PutOn(*startPosition);  // which moves with the edge of the screen
    // Must follow PutOn, which leaves the card face up.
    view.TurnFaceDown(true);
}

void CardViewRegistry::OnStart() {
    EuchreGameEvents& events = *EuchreGameEvents::Instance();
    events.OnStartNewGame.Add(this, &CardViewRegistry::ResetCardsImmediate);
    events.OnDismissWindows.Add(this, &CardViewRegistry::ResetCardsImmediate);
    events.OnStartNewRound.Add(this, [this](const IGame&) { ResetCardViews(); });
}

void CardViewRegistry::CreateCardViews() {
    for (const Suit suit : SuitHelper::GetAllSuits()) {
        for (const Rank rank : RankHelper::GetAllRanks()) {
            auto& view = SceneObject::Instantiate(std::string(CardView::Name), cardViewTemplate, startPosition.Get())
                             .Get<CardView>();
            view.SetRank(rank);
            view.SetSuit(suit);
            view.UpdateView();
            _cards.emplace_back(view);
        }
    }
}

}  // namespace EuchreGame
