#include "core/inventory/Inventory.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "base/Log.h"
#include "core/inventory/InventoryExtension.h"
#include "framework/contracts/remoteconfig/RemoteConfigExtensions.h"

namespace TessoraCore::Inventory {
namespace {

using Firebase::RemoteConfig::RemoteConfigExtensions;
using InventoryExtension::FindOrAppend;

constexpr std::string_view LogTag = "INV";

void RequireId(const std::string& itemId) {
    if (itemId.empty()) throw std::invalid_argument("Item id cannot be null");
}

void RequireCount(int count) {
    if (count < 0) throw std::invalid_argument("Argument cannot be negative");
}

void WarnOfSkipped(std::string_view list, const std::string& itemId) {
    Log::Warning("[{}] Skipped a bad or repeated entry {} of {}.", LogTag, Log::Quote(itemId), list);
}

}  // namespace

Inventory::Inventory(Firebase::RemoteConfig::IRemoteConfig& remoteConfig) : _data(Data::Load()) {
    RemoteConfigExtensions::ExecuteAndHook<InventoryRcData>(remoteConfig, InventoryRcData::RemoteConfigKey,
                                                            {this, &Inventory::ApplyConfig}, LogTag);
}

void Inventory::AddItemConfigs(const std::vector<ItemConfig>& itemConfigs) {
    std::vector<Item> items;
    for (const ItemConfig& config : itemConfigs) items.push_back({config.ItemId, config.Count});
    AddItems(items);
}

void Inventory::AddItem(const std::string& itemId, int count) {
    if (!IsHook(itemId) && count == 0) return;
    const Item item{itemId, count};
    if (const auto added = AddItemImpl(item)) _onItemsAdded.Raise({{item.ItemId, *added}});
    DataChanged();
}

void Inventory::AddItems(const std::vector<Item>& items) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the caller may have passed the live entries
    const std::vector<Item> requested = items;
    for (const Item& item : requested) AddItemImpl(item);
    DataChanged();
    _onItemsAdded.Raise(requested);
}

bool Inventory::RemoveItem(const std::string& itemId, int count) {
    if (!RemoveItemImpl({itemId, count})) return false;
    if (count == 0) return true;
    const Item left{itemId, GetItemsCount(itemId)};
    DataChanged();
    _onItemsRemoved.Raise({left});
    return true;
}

void Inventory::RemoveItems(const std::vector<Item>& items) {
    std::vector<Item> removed;
    for (Item item : items) {  // a copy: the caller may have passed the live entries
        if (RemoveItemImpl(item)) removed.push_back(std::move(item));
    }
    DataChanged();
    _onItemsRemoved.Raise(removed);
}

int Inventory::GetItemsCount(const std::string& itemId) const {
    RequireId(itemId);
    const auto entry = std::ranges::find(_data.Items, itemId, &Item::ItemId);
    return entry == _data.Items.end() ? 0 : entry->Count;
}

int Inventory::GetItemsCapacity(const std::string& itemId) const {
    const auto entry = _capacities.find(itemId);
    return entry != _capacities.end() && entry->second > 0 ? entry->second : std::numeric_limits<int>::max();
}

IInventoryHookHandler* Inventory::GetHookHandler(const std::string& itemId) const {
    RequireId(itemId);
    const auto entry = _hooks.find(itemId);
    return entry == _hooks.end() ? nullptr : entry->second.get();
}

void Inventory::ApplyConfig(const InventoryRcData& config) {
    if (!config.WasFound) return;
    if (!std::exchange(_data.InitialItemsAdded, true)) GrantInitialItems(config.InitialItems);
    RebuildHooks(config.Hooks);
    RebuildCapacities(config.Capacities);
    DataChanged();
}

void Inventory::GrantInitialItems(std::vector<ItemConfig> items) {
    std::erase_if(items, [](const ItemConfig& item) {
        const bool isBad = item.ItemId.empty() || item.Count < 0;
        if (isBad) WarnOfSkipped("InitialItems", item.ItemId);
        return isBad;
    });
    AddItemConfigs(items);
}

void Inventory::RebuildHooks(const std::vector<HookConfig>& hooks) {
    const auto& handlers = HookHandlerCatalogue::Current().ByHook;
    _hooks.clear();
    for (const HookConfig& hook : hooks) {
        if (hook.ItemId.empty() || _hooks.contains(hook.ItemId)) {
            WarnOfSkipped("Hooks", hook.ItemId);
        } else if (const auto create = handlers.find(hook.Hook); create != handlers.end()) {
            auto handler = create->second();
            handler->SetHookConfig(hook);
            _hooks.emplace(hook.ItemId, std::move(handler));
        } else {
            Log::Warning("No hook handler for {}", Log::Quote(hook.Hook));
        }
    }
}

void Inventory::RebuildCapacities(const std::vector<ItemCapacityConfig>& capacities) {
    _capacities.clear();
    for (const auto& [itemId, capacity] : capacities) {
        if (itemId.empty() || !_capacities.emplace(itemId, capacity).second) WarnOfSkipped("Capacities", itemId);
    }
}

std::optional<int> Inventory::AddItemImpl(const Item& item) {
    if (IInventoryHookHandler* handler = GetHookHandler(item.ItemId)) {
        handler->Apply(*this);
        return std::nullopt;
    }
    RequireCount(item.Count);
    if (item.Count == 0) return 0;

    Item& entry = FindOrAppend(_data.Items, {.ItemId = item.ItemId});
    const std::int64_t room = std::int64_t{GetItemsCapacity(item.ItemId)} - entry.Count;
    const auto added = static_cast<int>(std::min<std::int64_t>(item.Count, room));
    entry.Count += added;
    return added;
}

bool Inventory::RemoveItemImpl(const Item& item) {
    const int count = GetItemsCount(item.ItemId);
    RequireCount(item.Count);
    if (item.Count == 0) return true;
    if (count < item.Count) return false;
    FindOrAppend(_data.Items, item).Count -= item.Count;
    return true;
}

void Inventory::DataChanged() {
    _data.Save();
    _onInventoryChanged.Raise();
}

void Inventory::ClearInventory() {
    RemoveItems(_data.Items);
    _data = {};
    DataChanged();
}

}  // namespace TessoraCore::Inventory
