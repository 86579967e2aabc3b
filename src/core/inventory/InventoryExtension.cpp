#include "core/inventory/InventoryExtension.h"

namespace TessoraCore::Inventory {

bool InventoryExtension::HasItem(const IInventory& inventory, const std::string& itemId) {
    return inventory.GetItemsCount(itemId) > 0;
}

void InventoryExtension::AddItem(std::vector<Item>& list, const std::string& itemId, int count) {
    FindOrAppend(list, {.ItemId = itemId}).Count += count;
}

void InventoryExtension::AddItem(std::vector<Item>& list, const Item& item) {
    AddItem(list, item.ItemId, item.Count);
}

void InventoryExtension::AddItem(std::vector<ItemConfig>& list, const std::string& itemId, int count, int seconds,
                                 bool expandTime) {
    ItemConfig& entry = FindOrAppend(list, {.ItemId = itemId, .Count = 0});
    entry.Count += count;
    entry.Seconds = expandTime ? entry.Seconds + seconds : seconds;
}

void InventoryExtension::AddItem(std::vector<ItemConfig>& list, const ItemConfig& itemConfig) {
    AddItem(list, itemConfig.ItemId, itemConfig.Count, itemConfig.Seconds, itemConfig.ExpandTime);
}

int InventoryCoinsExtension::GetCoins(const IInventory& inventory) {
    return inventory.GetItemsCount(CoinsItemId);
}

void InventoryCoinsExtension::AddCoins(IInventory& inventory, int amount) {
    inventory.AddItem(CoinsItemId, amount);
}

bool InventoryCoinsExtension::IsEnoughCoins(const IInventory& inventory, int amount) {
    return GetCoins(inventory) >= amount;
}

bool InventoryCoinsExtension::SpendCoins(IInventory& inventory, int amount) {
    return IsEnoughCoins(inventory, amount) && inventory.RemoveItem(CoinsItemId, amount);
}

}  // namespace TessoraCore::Inventory
