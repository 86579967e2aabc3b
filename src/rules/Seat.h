// The four seats, their two partnerships, and who may sit in them.
#pragma once

#include "base/Describe.h"

namespace EuchreGame {

/// Clockwise. The user sits at the bottom.
enum class Seat { Bottom, Left, Top, Right };
BOOST_DESCRIBE_ENUM(Seat, Bottom, Left, Top, Right)

enum class TeamType { Us, Them };
BOOST_DESCRIBE_ENUM(TeamType, Us, Them)

enum class PlayerType { Human, Ai };
BOOST_DESCRIBE_ENUM(PlayerType, Human, Ai)

enum class AiType { AiHard, AiNormal, AiEasy };
BOOST_DESCRIBE_ENUM(AiType, AiHard, AiNormal, AiEasy)

namespace TeamTypeHelper {

/// The partner's seat.
Seat GetOppositeSeat(Seat seat);

constexpr TeamType GetOppositeTeam(TeamType team) {
    return team == TeamType::Them ? TeamType::Us : TeamType::Them;
}

constexpr TeamType GetTeamOf(Seat seat) {
    return seat == Seat::Left || seat == Seat::Right ? TeamType::Them : TeamType::Us;
}

}  // namespace TeamTypeHelper
}  // namespace EuchreGame
