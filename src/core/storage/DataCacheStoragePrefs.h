// The data cache's values as entries of the preference store.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/text/Parse.h"
#include "core/storage/IDataCacheStorage.h"
#include "core/storage/PreferencesSaver.h"
#include "engine/storage/PreferenceStore.h"

namespace TessoraCore::Storage::DataCache::Scripts::Storages {

// Holds no state of its own: instances share the one static preference store.
class DataCacheStoragePrefs final : public IDataCacheStorage {
public:
    void SetString(std::string_view key, std::string_view value) override { PreferenceStore::SetString(key, value); }
    std::string GetString(std::string_view key) const override { return PreferenceStore::GetString(key); }
    void SetInt(std::string_view key, int value) override { PreferenceStore::SetInt(key, value); }
    int GetInt(std::string_view key, Range<int> range = {}) const override {
        return PreferenceStore::GetInt(key, 0, range);
    }
    // The text form keeps values beyond the range of `int`: 5000000000 is stored as "5000000000".
    void SetLong(std::string_view key, std::int64_t value) override { SetString(key, std::to_string(value)); }
    /// Stored as its decimal text.
    std::int64_t GetLong(std::string_view key, Range<std::int64_t> range = {}) const override {
        // A missing key must leave here, since it holds no text and would otherwise be set aside
        // as damaged.
        if (!HasKey(key)) return 0;
        // An entry held as a number gives nothing here, and so is set aside just like a text that
        // does not parse.
        const auto number = HoldsText(key) ? TryParseLong(GetString(key)) : std::nullopt;
        // Both ends belong to the range: with 0 to 10, a stored "10" gives 10, while "11" is set
        // aside and reads as 0.
        if (number && *number >= range.Min && *number <= range.Max) return *number;
        PreferenceStore::SetAsideAsDamaged(key, range.Expected());
        return 0;
    }
    bool HasKey(std::string_view key) const override { return PreferenceStore::HasKey(key); }
    bool HoldsText(std::string_view key) const override { return PreferenceStore::HoldsText(key); }
    void DeleteKey(std::string_view key) override { PreferenceStore::DeleteKey(key); }
    std::string SetAside(std::string_view key) override { return PreferenceStore::SetAside(key); }
    void Save() override { Preferences::PreferencesSaver::Save(); }
};

}  // namespace TessoraCore::Storage::DataCache::Scripts::Storages
