// Puts the settings, the statistics and the renaming of the seats into the game scene.
#pragma once

#include <memory>

#include "rules/configs/Configurations.h"
#include "screens/windows/WindowRegistry.h"
#include "table/scene/TableScene.h"

namespace EuchreGame::UI {

void AddMenus(const TableScene& table, const std::shared_ptr<Configurations>& configurations, WindowRegistry& registry);

}  // namespace EuchreGame::UI
