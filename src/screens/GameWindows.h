// The windows' half of the game scene.
#pragma once

#include <memory>

#include "table/scene/TableScene.h"
#include "table/themes/pickers/ThemeController.h"

namespace EuchreGame::UI {

/// Adds the registry and everything that lies over the table.
void AddWindows(const TableScene& table, const std::shared_ptr<Configurations>& configurations,
                ThemeController& themes);

}  // namespace EuchreGame::UI
