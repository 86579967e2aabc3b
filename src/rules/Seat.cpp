/*
 * Maps each seat to the one across the table.
 */
#include "rules/Seat.h"

#include <stdexcept>

namespace EuchreGame {

Seat TeamTypeHelper::GetOppositeSeat(Seat seat) {
    switch (seat) {
        case Seat::Bottom: return Seat::Top;
        case Seat::Left: return Seat::Right;
        case Seat::Top: return Seat::Bottom;
        case Seat::Right: return Seat::Left;
    }
    // Reached only by a value outside the enum, since the switch returns for all four seats.
    throw std::invalid_argument("(Vostrek): Should not happen");
}

}  // namespace EuchreGame
