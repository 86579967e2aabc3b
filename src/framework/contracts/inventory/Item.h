// An amount of one kind of item, as the inventory holds it and as the settings grant it.
#pragma once

#include <cstdint>
#include <string>

#include "base/Counts.h"
#include "base/Describe.h"

namespace TessoraCore::Inventory {

struct Item {
    std::string ItemId;
    int Count = 0;

    static bool Accepts(const FieldNote& /*note*/, std::same_as<int> auto count) { return IsSoundCount(count); }

    bool operator==(const Item&) const = default;
};
BOOST_DESCRIBE_STRUCT(Item, (), (ItemId, Count))

struct ItemConfig {
    std::string ItemId;
    int Count = 1;
    int Seconds = 0;
    bool ExpandTime = true;

    bool operator==(const ItemConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(ItemConfig, (), (ItemId, Count, Seconds, ExpandTime))

struct TempItem {
    std::string ItemId;
    std::int64_t ExpirationDate = 0;
};
BOOST_DESCRIBE_STRUCT(TempItem, (), (ItemId, ExpirationDate))

}  // namespace TessoraCore::Inventory
