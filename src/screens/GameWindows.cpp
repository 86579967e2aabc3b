#include "screens/GameWindows.h"

#include "screens/menus/Menus.h"
#include "screens/prompts/Prompts.h"
#include "screens/windows/WindowRegistry.h"

namespace EuchreGame::UI {

void AddWindows(const TableScene& table, const std::shared_ptr<Configurations>& configurations,
                ThemeController& themes) {
    auto& registry = SceneObject::Create("WindowRegistry").Add<WindowRegistry>();
    registry.themeController = themes;

    AddPrompts(table, configurations, registry);
    AddMenus(table, configurations, registry);
}

}  // namespace EuchreGame::UI
