// Builds the top bar, with its buttons and the header scores.
#pragma once

#include "screens/topbar/TopHUD.h"
#include "screens/windows/MrecPlace.h"
#include "table/scene/TableScene.h"

namespace EuchreGame::UI {

/// Also hands the scores and the buttons to the table's introduction.
TopHUD& AddTopBar(const TableScene& table, const MrecPlace& mrec);

}  // namespace EuchreGame::UI
