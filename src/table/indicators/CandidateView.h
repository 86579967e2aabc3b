// Where the up card lies during the first round of bidding.
#pragma once

#include "engine/scene/Component.h"
#include "rules/match/IGame.h"

namespace EuchreGame {

/// The card waits here, hidden, while the deal is shown.
class CandidateView final : public Component {
public:
    /// True from the deal until the up card is ordered up or turned down.
    static bool IsCardTurnedUp(const IGame& game);

    void SetCandidateVisibility(bool state) { Object().SetActive(state); }

protected:
    void OnStart() override;

private:
    void OnDecideTrumpCandidate(const ConstCardPtr& card);
    void OnLoadGame(const IGame& game);
};

}  // namespace EuchreGame
