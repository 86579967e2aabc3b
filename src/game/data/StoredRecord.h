// Reading a record that may have been damaged. Include it from source files only.
#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/Counts.h"
#include "base/Errors.h"
#include "base/Log.h"
#include "core/storage/DataCache.h"

namespace EuchreGame {

/// What is wrong with a stored record, as a sentence for the log; none when it can be used.
using Damage = std::optional<std::string>;

/// A record that cannot be read, or in which `findDamage` finds something, is logged and counts as not stored; the
/// data cache sets it aside, so that the next save does not write over it. A member that cannot be read keeps its
/// value from `defaults`.
template <class T>
std::optional<T> LoadStoredRecord(std::string_view key, Damage (*findDamage)(const T&) = nullptr, T defaults = T()) {
    try {
        return DataCache::LoadData<T>(key, std::move(defaults), nullptr, findDamage);
    } catch (const FormatError& error) {
        Log::Error("Ignoring the stored record \"{}\": {}", key, error.what());
        return std::nullopt;
    }
}

/// A stored number can be read into an enumeration that has no such member.
template <DescribedEnum Enum>
bool IsNamed(Enum value) {
    return std::ranges::count(EnumValues<Enum>, value) > 0;
}

}  // namespace EuchreGame
