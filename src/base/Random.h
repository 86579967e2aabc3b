// Chance. A seed gives the same sequence on every platform, so a whole run can be replayed.
#pragma once

#include <concepts>
#include <cstdint>
#include <ranges>
#include <vector>

/// A value: a copy goes on with the same draws. One generator serves one thread at a time.
class Random {
public:
    /// Seeded by the system, or derived from the last `Seed`. Can be made on any thread.
    Random();
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// The generator of the main thread, which deals the cards.
    static Random& Shared();

    /// Makes `Shared()` equal to `Random(seed)`, and every generator made without a seed from now on follow from it.
    static void Seed(std::uint64_t seed);

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);

    /// From 0 up to but not including 1.
    float Value();
    double NextDouble();

    std::uint64_t NextBits();

    /// Fixes the coming draws of `Range`, `Value` and `NextDouble`, each as a fraction of its range: 0 is the lowest
    /// result and 1 the highest. The sequence goes on after them.
    void Script(std::vector<double> fractions);

    bool operator==(const Random&) const = default;

private:
    std::uint64_t _state;
    std::vector<double> _scriptReversed;
};

template <class T>
concept RandomSource = requires(T& source) {
    { source.Range(0, 1) } -> std::same_as<int>;
};

/// Every order is equally likely.
template <std::ranges::random_access_range Items, RandomSource Source>
void Shuffle(Items&& items, Source& source) {
    const auto first = std::ranges::begin(items);
    for (auto count = static_cast<int>(std::ranges::size(items)); count > 1; --count) {
        std::ranges::iter_swap(first + (count - 1), first + source.Range(0, count));
    }
}
