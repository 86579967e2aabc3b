// Operations on the game's arrays of cards, suits and seats. Chance comes from the generator that deals.
#pragma once

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "base/Log.h"
#include "base/Random.h"
#include "base/text/Format.h"

namespace ArrayExtensions {

template <class T>
[[nodiscard]] std::vector<T> Append(std::vector<T> array, const std::vector<T>& other) {
    array.insert(array.end(), other.begin(), other.end());
    return array;
}

/// Throws std::out_of_range for an index that the array does not have.
template <class T>
[[nodiscard]] std::vector<T> RemoveAt(std::vector<T> array, int index) {
    if (index < 0 || index >= std::ssize(array)) throw std::out_of_range("The index is outside the array.");
    array.erase(array.begin() + index);
    return array;
}

template <std::ranges::random_access_range Array>
std::ranges::range_value_t<Array> RandomItem(const Array& array) {
    if (std::ranges::empty(array)) throw std::out_of_range("Array is Empty");
    return std::ranges::begin(array)[Random::Shared().Range(0, static_cast<int>(std::ranges::size(array)))];
}

/// From the front, with one draw for each place but the last.
template <std::ranges::random_access_range Array>
void Shuffle(Array& array) {
    const auto first = std::ranges::begin(array);
    const auto count = static_cast<int>(std::ranges::size(array));
    for (int i = 0; i < count - 1; ++i) {
        std::ranges::iter_swap(first + i, first + i + Random::Shared().Range(0, count - i));
    }
}

template <std::ranges::range Array>
void Print(const Array& array, std::string_view log) {
    Log::Info("{}[{}]", log, Join(", ", array));
}

}  // namespace ArrayExtensions
