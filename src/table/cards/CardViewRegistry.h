// Makes the deck's 24 card views, which serve every hand of every game.
#pragma once

#include <span>
#include <vector>

#include "core/utilities/SceneSingleton.h"
#include "table/cards/CardView.h"

namespace EuchreGame {

class CardViewRegistry final : public SceneSingleton<CardViewRegistry> {
public:
    /// Empty for a card that is not in the deck.
    Handle<CardView> GetCard(const ConstCardPtr& card) const;
    std::span<const Handle<CardView>> Cards() const { return _cards; }

    void ResetCardViews();
    void ResetCardsImmediate();
    /// Stops the view wherever it is, and lays it at the start position: face down, white and untappable.
    void TakeBack(CardView& view);

    ObjectTemplate cardViewTemplate;
    Handle<SceneObject> startPosition;

protected:
    void OnAwake() override { CreateCardViews(); }
    void OnStart() override;

private:
    void CreateCardViews();

    std::vector<Handle<CardView>> _cards;
};

}  // namespace EuchreGame
