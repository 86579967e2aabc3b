// What the data cache keeps its values in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/PreferenceStore.h"

namespace TessoraCore::Storage::DataCache::Scripts::Storages {

/// A missing key reads as the empty text or 0. A number that is stored in another form, or outside the range given for
/// its key, is set aside as "KEY.damaged-N" and logged, and reads as 0.
class IDataCacheStorage {
public:
    template <class T>
    using Range = PreferenceStore::Range<T>;

    virtual ~IDataCacheStorage() = default;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual int GetInt(std::string_view key, Range<int> range = {}) const = 0;
    virtual void SetLong(std::string_view key, std::int64_t value) = 0;
    virtual std::int64_t GetLong(std::string_view key, Range<std::int64_t> range = {}) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    /// Whether the key holds a text, rather than a number or nothing.
    virtual bool HoldsText(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    /// Moves the key's value as it is stored to the first free "KEY.damaged-N", and gives that key.
    virtual std::string SetAside(std::string_view key) = 0;

    /// Asks for a write to disk, which may come later.
    virtual void Save() = 0;
};

}  // namespace TessoraCore::Storage::DataCache::Scripts::Storages
