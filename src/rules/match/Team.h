// A partnership of two seats.
#pragma once

#include "rules/match/IPlayerController.h"

namespace EuchreGame {

class ITeam {
public:
    virtual ~ITeam() = default;

    virtual EuchreGame::TeamType TeamType() const = 0;
    virtual const ConstPlayerList& Members() const = 0;
    /// The first member that does not sit in `seat`.
    virtual const IPlayerController& GetPartner(Seat seat) const = 0;
};

class Team final : public ITeam {
public:
    /// Tells the members their team. Throws std::invalid_argument unless they are two, in different seats.
    Team(EuchreGame::TeamType teamType, const PlayerList& members);

    static bool ValidateMembers(const PlayerList& members);

    EuchreGame::TeamType TeamType() const override { return _teamType; }
    const ConstPlayerList& Members() const override { return _members; }
    const IPlayerController& GetPartner(Seat seat) const override;

private:
    EuchreGame::TeamType _teamType;
    ConstPlayerList _members;
};

}  // namespace EuchreGame
