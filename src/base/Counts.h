// The range that a stored count has.
#pragma once

#include <concepts>
#include <utility>

/// A count of what happens in play, or of the player's taps: never below 0, short of any lifetime of play, and with
/// room to go on counting and to add two such counts. Stored records give their counts this range.
constexpr bool IsSoundCount(std::integral auto count) {
    return std::cmp_greater_equal(count, 0) && std::cmp_less(count, 1'000'000'000);
}
