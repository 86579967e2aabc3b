// Shortcuts for coins, and for plain lists of items.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/contracts/inventory/IInventory.h"

namespace TessoraCore::Inventory {

namespace InventoryExtension {

bool HasItem(const IInventory& inventory, const std::string& itemId);

/// The list's entry with the id of `entry`, which is appended when there is none.
template <class Entry>
Entry& FindOrAppend(std::vector<Entry>& list, const Entry& entry) {
    const auto found = std::ranges::find(list, entry.ItemId, &Entry::ItemId);
    return found != list.end() ? *found : list.emplace_back(entry);
}

/// These add to the entry with that id.
void AddItem(std::vector<Item>& list, const std::string& itemId, int count);
void AddItem(std::vector<Item>& list, const Item& item);

/// The seconds are added with `expandTime`, and replaced without.
void AddItem(std::vector<ItemConfig>& list, const std::string& itemId, int count, int seconds, bool expandTime);
void AddItem(std::vector<ItemConfig>& list, const ItemConfig& itemConfig);

template <class Entry>
void AddItems(std::vector<Entry>& list, const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) AddItem(list, entry);
}

}  // namespace InventoryExtension

namespace InventoryCoinsExtension {

inline constexpr const char* CoinsItemId = "item_coin";

int GetCoins(const IInventory& inventory);
void AddCoins(IInventory& inventory, int amount);
bool IsEnoughCoins(const IInventory& inventory, int amount);
/// The whole amount or nothing.
bool SpendCoins(IInventory& inventory, int amount);

}  // namespace InventoryCoinsExtension

}  // namespace TessoraCore::Inventory
