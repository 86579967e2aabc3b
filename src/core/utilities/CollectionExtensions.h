// Operations on the library's lists and maps. Chance comes from `Globals::Random`.
#pragma once

#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <type_traits>

#include "base/Globals.h"
#include "base/OrderedMap.h"

namespace TessoraCore::Utilities::Extensions::CollectionExtensions {

/// Keeps the order of `dict`.
template <class Map, class Convertor>
auto ConvertValues(const Map& dict, Convertor convertor) {
    using Converted = std::remove_cvref_t<std::invoke_result_t<Convertor&, const typename Map::mapped_type&>>;
    OrderedMap<typename Map::key_type, Converted> converted;
    for (const auto& [key, value] : dict) converted.emplace(key, std::invoke(convertor, value));
    return converted;
}

/// A key of both maps gets `combiner(value in dict, value in otherDict)`.
template <class Map, class Combiner>
Map Combine(Map dict, const Map& otherDict, Combiner combiner) {
    for (const auto& [key, value] : otherDict) {
        const auto [entry, isNew] = dict.emplace(key, value);
        if (!isNew) entry->second = combiner(entry->second, value);
    }
    return dict;
}

template <class Map, class OtherMap>
void MergeFrom(Map& dict, const OtherMap& mergeDict) {
    for (const auto& [key, value] : mergeDict) dict.insert_or_assign(key, value);
}

/// Throws std::out_of_range when there is no element.
template <std::ranges::forward_range List>
std::ranges::range_value_t<List> RandomElement(const List& list) {
    const int index = Globals::Random().Range(0, static_cast<int>(std::ranges::distance(list)));
    if (std::ranges::empty(list)) throw std::out_of_range("The list is empty.");
    return *std::ranges::next(std::ranges::begin(list), index);
}

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> Random(const List& list) {
    return RandomElement(list);
}

/// From the back, with one draw for each place but the first.
template <std::ranges::random_access_range List>
void Shuffle(List& list) {
    ::Shuffle(list, Globals::Random());
}

/// For an optional list, or a pointer to one.
template <class MaybeList>
bool IsNullOrEmpty(const MaybeList& list) {
    return !list || std::ranges::empty(*list);
}

}  // namespace TessoraCore::Utilities::Extensions::CollectionExtensions
