// The inventory's stored record.
#pragma once

#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "framework/contracts/inventory/Item.h"

namespace TessoraCore::Inventory {

struct InventoryData {
    static constexpr std::string_view DataKey = "tessora-inventory-data";

    /// Takes over, once, the record that old versions kept in their cloud cache. A damaged record of either kind is
    /// logged and gives an empty one. Entries without an id are dropped, and the record is saved without them.
    static InventoryData Load();
    void Save() const;

    /// Keeps the larger count of each item.
    void MergeItemsForHigherValue(const InventoryData& otherData);

    bool InitialItemsAdded = false;
    /// An entry stays when its count drops to 0.
    std::vector<Item> Items;
};
BOOST_DESCRIBE_STRUCT(InventoryData, (), (InitialItemsAdded, Items))

}  // namespace TessoraCore::Inventory
