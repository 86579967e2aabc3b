/*
 * Appends rounds to a game and tricks to its latest round, and works out a team's score afresh
 * from the rounds on each request.
 */
#include "rules/rounds/RoundsHistory.h"

#include "base/Errors.h"

namespace EuchreGame {

namespace {

Round& LastOf(const std::vector<RoundPtr>& rounds) {
    if (rounds.empty()) throw InvalidOperation("The game has no round yet.");
    return *rounds.back();
}

}  // namespace

const Round& RoundsHistory::CurrentRound() const {
    return LastOf(_rounds);
}

Round& RoundsHistory::CurrentRound() {
    return LastOf(_rounds);
}

void RoundsHistory::MakeNewRound(const ConstPlayerList& players) {
    _rounds.push_back(std::make_shared<Round>(players));
}

void RoundsHistory::MakeNewTrick(Seat starter) {
    auto trick = std::make_shared<Trick>();
    trick->SetStarter(starter);
    // The trick joins the latest round, so before the first `MakeNewRound` this throws
    // InvalidOperation.
    CurrentRound().AddTrick(std::move(trick));
}

int RoundsHistory::GetTotalScoreForTeam(TeamType teamType) const {
    int total = 0;
    // A round not yet scored adds 0, the value from which both its scores start.
    for (const RoundPtr& round : _rounds) total += round->GetScore(teamType);
    return total;
}

}  // namespace EuchreGame
