// All the rounds of one game. The last is the one in progress, and the score is their sum.
#pragma once

#include <vector>

#include "base/Describe.h"
#include "rules/rounds/Round.h"

namespace EuchreGame {

/// Read through a const reference, it hands out only read-only rounds.
class RoundsHistory {
public:
    int Size() const { return static_cast<int>(_rounds.size()); }
    /// In playing order.
    std::vector<ConstRoundPtr> Rounds() const { return {_rounds.begin(), _rounds.end()}; }

    /// Null when there is no such round.
    ConstRoundPtr GetCurrentRound() const { return Last(0); }
    RoundPtr GetCurrentRound() { return Last(0); }
    ConstRoundPtr GetPreviousRound() const { return Last(1); }
    /// For callers that need a round: throws InvalidOperation before the first.
    const Round& CurrentRound() const;
    Round& CurrentRound();

    void MakeNewRound(const ConstPlayerList& players);
    void MakeNewTrick(Seat starter);
    int GetTotalScoreForTeam(TeamType teamType) const;

    static constexpr FieldNote FieldNotes[] = {{.Member = "_rounds", .Name = "Rounds"}};

private:
    RoundPtr Last(int before) const { return Size() <= before ? nullptr : _rounds[Size() - 1 - before]; }

    std::vector<RoundPtr> _rounds;

    BOOST_DESCRIBE_CLASS(RoundsHistory, (), (), (), (_rounds))
};

}  // namespace EuchreGame
