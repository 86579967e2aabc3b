/*
 * Shows one row per inventory item, with its count over its capacity, below a total and two
 * buttons. The constructor subscribes to the inventory's change event, so the rows are rebuilt on
 * a change as well as when the page is built.
 */
#include "debug/pages/core/InventoryDebugMenu.h"

#include "base/text/Format.h"
#include "core/utilities/text/ColorUtilities.h"

namespace TessoraCore::DebugSystem::Pages {

using namespace TessoraCore::Utilities::ColorUtilities;

InventoryDebugMenu::InventoryDebugMenu(DebugMenuSystem& debugSystem, DebugPageRefs& refs,
                                       Inventory::Inventory& inventory)
    : DebugMenuPage(debugSystem, refs), _inventory(inventory) {
    inventory.OnInventoryChanged().Add(this, &InventoryDebugMenu::RebuildItemRows);
}

void InventoryDebugMenu::BuildPage() {
    DebugMenuPage::BuildPage();
    AddText("Status", [this] { return Format("Items: {0}", _inventory.Items().size()); });
    AddButton("Clear Inventory", [this] { Inventory::Inventory::DeveloperAccess::ClearInventory(_inventory); });
    AddButton("Update List", {this, &InventoryDebugMenu::RebuildItemRows});
    RebuildItemRows();
}

void InventoryDebugMenu::RebuildItemRows() {
    // The old rows go first, or each rebuild would list the items again.
    RemoveItems(_itemRows);
    for (const Inventory::Item& item : _inventory.Items()) {
        // The lambda outlives the loop, so it keeps its own copy of the id.
        _itemRows.emplace_back(AddText(item.ItemId, [this, id = item.ItemId] { return CountText(id); }));
    }
}

std::string InventoryDebugMenu::CountText(const std::string& itemId) const {
    const int count = _inventory.GetItemsCount(itemId);
    // Only a count of 0 is yellow: 3 of 10 reads as a green 3, then /10.
    const ColorTag& tag = count == 0 ? ToYellow : ToGreen;
    return Format("{0}/{1}", tag(ToText(count)), _inventory.GetItemsCapacity(itemId));
}

}  // namespace TessoraCore::DebugSystem::Pages
