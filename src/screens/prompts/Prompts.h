// Puts the user's prompts and the bidding's notices on the table.
#pragma once

#include <memory>

#include "screens/windows/WindowRegistry.h"
#include "table/scene/TableScene.h"

namespace EuchreGame::UI {

void AddPrompts(const TableScene& table, const std::shared_ptr<Configurations>& configurations,
                WindowRegistry& registry);

}  // namespace EuchreGame::UI
