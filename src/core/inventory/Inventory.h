// The module that keeps the player's items.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Handle.h"
#include "core/inventory/IInventoryHookHandler.h"
#include "core/inventory/InventoryData.h"
#include "core/inventory/InventoryRcData.h"
#include "framework/contracts/inventory/IInventory.h"
#include "framework/contracts/remoteconfig/IRemoteConfig.h"

namespace TessoraCore::DebugSystem::Pages {
class InventoryDebugMenu;
}  // namespace TessoraCore::DebugSystem::Pages

namespace TessoraCore::Inventory {

/// Every change is stored at once. A single addition reports the count that fitted, and a single removal the count that
/// is left; the list forms report the counts that were asked for.
class Inventory final : public IInventory, public Trackable {
public:
    using Data = InventoryData;
    static constexpr std::string_view DataKey = Data::DataKey;

    /// What the developer page may do, and the inventory's users may not.
    class DeveloperAccess {
        friend class DebugSystem::Pages::InventoryDebugMenu;
        friend class InventoryTest;

        static void ClearInventory(Inventory& inventory) { inventory.ClearInventory(); }
    };

    explicit Inventory(Firebase::RemoteConfig::IRemoteConfig& remoteConfig);

    Event<>& OnInventoryChanged() override { return _onInventoryChanged; }
    Event<const std::vector<Item>&>& OnItemsAdded() override { return _onItemsAdded; }
    Event<const std::vector<Item>&>& OnItemsRemoved() override { return _onItemsRemoved; }

    void AddItemConfig(const ItemConfig& itemConfig) override { AddItem(itemConfig.ItemId, itemConfig.Count); }
    void AddItemConfigs(const std::vector<ItemConfig>& itemConfigs) override;
    void AddItem(const std::string& itemId, int count) override;
    void AddItems(const std::vector<Item>& items) override;
    bool RemoveItem(const std::string& itemId, int count) override;
    void RemoveItems(const std::vector<Item>& items) override;

    int GetItemsCount(const std::string& itemId) const override;
    int GetItemsCapacity(const std::string& itemId) const override;
    const std::vector<Item>& Items() const override { return _data.Items; }
    bool IsHook(const std::string& itemId) const override { return GetHookHandler(itemId) != nullptr; }
    IInventoryHookHandler* GetHookHandler(const std::string& itemId) const override;

private:
    void ApplyConfig(const InventoryRcData& config);
    void GrantInitialItems(std::vector<ItemConfig> items);
    void RebuildHooks(const std::vector<HookConfig>& hooks);
    void RebuildCapacities(const std::vector<ItemCapacityConfig>& capacities);

    /// These two neither save nor notify. The first gives the count that fitted, or nothing when a hook took the item.
    std::optional<int> AddItemImpl(const Item& item);
    bool RemoveItemImpl(const Item& item);
    void DataChanged();

    /// The initial items are granted again the next time the settings are applied.
    void ClearInventory();

    Data _data;
    std::map<std::string, std::unique_ptr<IInventoryHookHandler>> _hooks;
    std::map<std::string, int> _capacities;
    Event<> _onInventoryChanged;
    Event<const std::vector<Item>&> _onItemsAdded;
    Event<const std::vector<Item>&> _onItemsRemoved;
};

}  // namespace TessoraCore::Inventory
