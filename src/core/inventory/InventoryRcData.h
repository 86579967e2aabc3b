// The inventory's remote settings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "core/inventory/HookConfig.h"
#include "framework/contracts/inventory/Item.h"
#include "framework/contracts/remoteconfig/ARemoteConfigData.h"

namespace TessoraCore::Inventory {

struct ItemCapacityConfig {
    std::string ItemId;
    int Capacity = 0;  ///< No limit unless above 0.
};
BOOST_DESCRIBE_STRUCT(ItemCapacityConfig, (), (ItemId, Capacity))

struct InventoryRcData : Firebase::RemoteConfig::ARemoteConfigData {
    static constexpr std::string_view RemoteConfigKey = "InventoryConfig";

    std::vector<ItemConfig> InitialItems;
    std::vector<HookConfig> Hooks;
    std::vector<ItemCapacityConfig> Capacities;
};
BOOST_DESCRIBE_STRUCT(InventoryRcData, (Firebase::RemoteConfig::ARemoteConfigData), (InitialItems, Hooks, Capacities))

}  // namespace TessoraCore::Inventory
