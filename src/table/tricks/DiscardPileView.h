// Clears the table: discards fly to its own place, and finished tricks to their winner's side.
#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "rules/rounds/Trick.h"

namespace EuchreGame {

class DiscardPileView final : public Component {
public:
    /// Flies the card to `parent`, which it then belongs to. A gathered card turns face down on the way.
    static void RemoveDiscardedCard(const ConstCardPtr& card, SceneObject& parent, float seconds, bool isCardGathering);
    /// Throws InvalidOperation when that seat has not played.
    static ConstCardPtr GetWinnerCard(Seat winnerSeat, const Trick& currentTrick);
    /// Empty for a seat that has none.
    Handle<SceneObject> GetCorrespondentAnchor(Seat seat) const;

    std::map<Seat, Handle<SceneObject>> anchorRegistry;

protected:
    void OnStart() override;

private:
    Task<> DelayDiscardCard(ConstCardPtr card, bool playSound);
    Task<> CleanTableUpRoutine(ConstTrickPtr trick);
    void DoCollectAnimationForTrick(const Trick& trick);
    Task<> StartCollectingCardsAfterDelay(Seat winnerSeat, ConstCardList cards);
};

}  // namespace EuchreGame
