#include "core/inventory/InventoryData.h"

#include <algorithm>

#include "base/Log.h"
#include "base/json/Serialization.h"
#include "base/text/Format.h"
#include "core/inventory/InventoryExtension.h"
#include "core/storage/DataCache.h"
#include "engine/storage/MarkThenDo.h"
#include "engine/storage/PreferenceStore.h"

namespace TessoraCore::Inventory {
namespace {

constexpr std::string_view LegacyKey = "data-cloud-cache";
constexpr std::string_view LegacyMigratedKey = "data-cloud-cache-migrated";

/// The mark of the initial items fails safe: a record that lacks it, or whose mark cannot be read, has had them, and
/// so does one that cannot be read at all. Only an inventory that has never been stored is granted them.
InventoryData Granted() {
    InventoryData data;
    data.InitialItemsAdded = true;
    return data;
}

void WarnIfUnmarked(const Json& record) {
    if (record.is_object() && !record.contains("InitialItemsAdded")) {
        Log::Warning(
            "[INV] The stored inventory does not say whether it has had its initial items; it counts as having "
            "had them.");
    }
}

InventoryData ReadStored() {
    Json stored;
    try {
        stored = ParseJson(DataCache::LoadString(InventoryData::DataKey).value_or(""));
    } catch (const FormatError&) {
        // set aside and logged by the reading
    }
    auto data = DataCache::LoadData<InventoryData>(InventoryData::DataKey, Granted());
    WarnIfUnmarked(stored);
    if (data) return *data;
    // A key that holds no record, null say, may have been an inventory that had them.
    const StoredMark mark = DataCache::HasData(InventoryData::DataKey) ? StoredMark::Unreadable : StoredMark::Unset;
    if (!CountsAsSet(InventoryData::DataKey, mark, "granting the initial items")) return {};
    const InventoryData granted = Granted();
    granted.Save();
    return granted;
}

/// No operation accepts an empty id, so such an entry, a null one included, could never be used or removed.
bool DropEntriesWithoutAnId(InventoryData& data) {
    const auto dropped = std::erase_if(data.Items, [](const Item& item) { return item.ItemId.empty(); });
    if (dropped > 0) Log::Warning("[INV] Dropped {} stored entries without an item id.", dropped);
    return dropped > 0;
}

InventoryData ReadLegacy() {
    const Json cache = ParseJson(DataCache::LoadString(LegacyKey).value_or(""));
    const auto content = cache.find("CloudContent");
    if (content == cache.end() || !content->is_array()) {
        // What the earlier version kept cannot be known, so it may have had its initial items.
        Log::Warning("[INV] The earlier cache holds no list of contents; it counts as having had its initial items.");
        return Granted();
    }
    for (const Json& entry : *content) {
        if (!entry.is_object() || entry.value("Id", Json()) != Json(InventoryData::DataKey)) continue;
        Json data = entry.value("Data", Json());
        if (data.is_string()) data = data.get<std::string>().empty() ? Json() : ParseJson(data.get<std::string>());
        if (data.is_null()) {
            // The earlier version kept an inventory here, so it may have had its initial items.
            Log::Warning("[INV] The earlier inventory holds no record; it counts as having had its initial items.");
            return Granted();
        }
        InventoryData read = Granted();
        WarnIfUnmarked(data);
        // Member by member, as every stored record: one bad count loses only its item.
        JsonSkipped skipped;
        FromStoredJson(data, read, skipped);
        if (!skipped.empty()) Log::Warning("The earlier inventory keeps what could be read: {}", Join(" ", skipped));
        return read;
    }
    return {};
}

}  // namespace

InventoryData InventoryData::Load() {
    // A record of its own means that the earlier one has been taken over, whatever became of the mark that says so.
    const bool migrates = PreferenceStore::HasKey(LegacyKey) && !PreferenceStore::HasKey(LegacyMigratedKey) &&
                          !DataCache::HasData(DataKey);
    InventoryData data;
    try {
        data = migrates ? ReadLegacy() : ReadStored();
    } catch (const FormatError& error) {
        Log::Error("The stored inventory is unreadable and starts empty: {}", error.what());
        data = Granted();
    }
    const bool isCleaned = DropEntriesWithoutAnId(data);
    if (migrates) PreferenceStore::SetString(LegacyMigratedKey, "true");
    if (migrates || isCleaned) data.Save();
    return data;
}

void InventoryData::Save() const {
    DataCache::SaveData(DataKey, *this);
}

void InventoryData::MergeItemsForHigherValue(const InventoryData& otherData) {
    for (const Item& other : otherData.Items) {
        Item& own = InventoryExtension::FindOrAppend(Items, other);
        own.Count = std::max(own.Count, other.Count);
    }
}

}  // namespace TessoraCore::Inventory
