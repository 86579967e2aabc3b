// How the two teams are told apart wherever their scores stand side by side.
#pragma once

#include <string>

#include "kit/Theme.h"
#include "rules/Seat.h"

namespace EuchreGame::UI {

struct TeamLook {
    std::string Name;
    Color Ink;
};

inline TeamLook LookOf(TeamType team) {
    return team == TeamType::Us ? TeamLook{"Us", Kit::Colors::Accent} : TeamLook{"Them", Kit::Colors::MutedText};
}

}  // namespace EuchreGame::UI
