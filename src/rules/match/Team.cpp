/*
 * Builds a partnership from exactly two seats, tells both members which side they are on, and
 * looks up either one's partner.
 */
#include "rules/match/Team.h"

#include <algorithm>
#include <stdexcept>

namespace EuchreGame {

Team::Team(EuchreGame::TeamType teamType, const PlayerList& members)
    : _teamType(teamType), _members(members.begin(), members.end()) {
    if (members.size() != 2) throw std::invalid_argument("A team only accepts two members. Not less neither more.");
    if (!ValidateMembers(members)) throw std::invalid_argument("A player cant be in the same team more than once");
    // Comes after both checks, so a rejected list leaves every member's team as it was.
    for (IPlayerController* member : members) member->InjectTeam(teamType);
}

bool Team::ValidateMembers(const PlayerList& members) {
    return std::ranges::all_of(members, [&](const IPlayerController* member) {
        // Compares seats, not pointers: two different controllers in one seat are refused as well.
        return std::ranges::count(members, member->Seat(), &IPlayerController::Seat) == 1;
    });
}

const IPlayerController& Team::GetPartner(Seat seat) const {
    return *(_members.front()->Seat() != seat ? _members.front() : _members.back());
}

}  // namespace EuchreGame
