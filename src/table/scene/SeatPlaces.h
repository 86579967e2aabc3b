// Puts the hands, the slots and the labels where the layout has them.
#pragma once

#include "table/scene/TableLayout.h"
#include "table/scene/TableScene.h"

namespace EuchreGame {

/// Also undoes every correction that was made for a device.
void PlaceSeats(const TableScene& table, const TableLayout& layout);

}  // namespace EuchreGame
