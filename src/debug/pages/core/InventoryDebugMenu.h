// A developer page with the player's items.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/inventory/Inventory.h"
#include "debug/menu/DebugMenuPage.h"

namespace TessoraCore::DebugSystem::Pages {

class InventoryDebugMenu final : public DebugMenuPage {
public:
    InventoryDebugMenu(DebugMenuSystem& debugSystem, DebugPageRefs& refs, Inventory::Inventory& inventory);

    static constexpr std::string_view Title = "Inventory";

private:
    void BuildPage() override;
    void RebuildItemRows();
    std::string CountText(const std::string& itemId) const;

    // Held by reference, so the inventory must outlive this page.
    Inventory::Inventory& _inventory;
    // The item rows now on the page, kept so that a rebuild can remove them and leave the status
    // text and the buttons in place.
    std::vector<Handle<Control>> _itemRows;
};

}  // namespace TessoraCore::DebugSystem::Pages
