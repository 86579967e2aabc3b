// The player's items: a count for each item id.
#pragma once

#include <string>
#include <vector>

#include "base/Event.h"
#include "framework/contracts/inventory/Item.h"

namespace TessoraCore::Inventory {

class IInventoryHookHandler;

/// An empty item id or a negative count throws std::invalid_argument.
class IInventory {
public:
    virtual ~IInventory() = default;

    virtual Event<>& OnInventoryChanged() = 0;
    virtual Event<const std::vector<Item>&>& OnItemsAdded() = 0;
    virtual Event<const std::vector<Item>&>& OnItemsRemoved() = 0;

    virtual void AddItemConfig(const ItemConfig& itemConfig) = 0;
    virtual void AddItemConfigs(const std::vector<ItemConfig>& itemConfigs) = 0;
    virtual void AddItem(const std::string& itemId, int count) = 0;
    virtual void AddItems(const std::vector<Item>& items) = 0;

    /// Removes the whole count or nothing.
    virtual bool RemoveItem(const std::string& itemId, int count) = 0;
    virtual void RemoveItems(const std::vector<Item>& items) = 0;

    virtual int GetItemsCount(const std::string& itemId) const = 0;

    /// The largest int for an item without a limit.
    virtual int GetItemsCapacity(const std::string& itemId) const = 0;
    virtual const std::vector<Item>& Items() const = 0;

    /// Whether granting this item runs an action in place of raising a count.
    virtual bool IsHook(const std::string& itemId) const = 0;

    /// Null for an ordinary item.
    virtual IInventoryHookHandler* GetHookHandler(const std::string& itemId) const = 0;
};

}  // namespace TessoraCore::Inventory
