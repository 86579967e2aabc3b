// All the rounds of one game. The last is the one in progress, and the score is their sum.
#pragma once

#include <vector>

#include "base/Describe.h"
#include "rules/rounds/Round.h"

namespace EuchreGame {

struct RoundsHistory {
    int Size() const { return static_cast<int>(Rounds.size()); }

    /// Null when there is no such round.
    RoundPtr GetCurrentRound() const { return Rounds.empty() ? nullptr : Rounds.back(); }
    RoundPtr GetPreviousRound() const { return Size() < 2 ? nullptr : Rounds[Size() - 2]; }
    /// For callers that need a round: throws InvalidOperation before the first.
    const Round& CurrentRound() const;
    Round& CurrentRound();

    void MakeNewRound(const PlayerList& players);
    void MakeNewTrick(Seat starter);
    int GetTotalScoreForTeam(TeamType teamType) const;

    std::vector<RoundPtr> Rounds;
};
BOOST_DESCRIBE_STRUCT(RoundsHistory, (), (Rounds))

}  // namespace EuchreGame
