#include "rules/match/Team.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace EuchreGame {

Team::Team(EuchreGame::TeamType teamType, PlayerList members) : _teamType(teamType), _members(std::move(members)) {
    if (_members.size() != 2) throw std::invalid_argument("A team only accepts two members. Not less neither more.");
    if (!ValidateMembers(_members)) throw std::invalid_argument("A player cant be in the same team more than once");
    for (IPlayerController* member : _members) member->InjectTeam(teamType);
}

bool Team::ValidateMembers(const PlayerList& members) {
    return std::ranges::all_of(members, [&](const IPlayerController* member) {
        return std::ranges::count(members, member->Seat(), &IPlayerController::Seat) == 1;
    });
}

IPlayerController& Team::GetPartner(Seat seat) const {
    return *(_members.front()->Seat() != seat ? _members.front() : _members.back());
}

}  // namespace EuchreGame
