/*
 * Draws pseudo-random numbers from one 64-bit state, with scripted fractions used up first.
 * Generators made without a seed take one from a common source behind a mutex, while the shared
 * generator is handed out without a lock.
 */
#include "base/Random.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <random>

#include "base/Global.h"

namespace {

/// Hands out the seeds of the generators that are made without one.
class SeedSource {
public:
    std::uint64_t Next() {
        const std::scoped_lock lock(_mutex);
        return _seeds.NextBits();
    }

    void Restart(std::uint64_t seed) {
        const std::scoped_lock lock(_mutex);
        _seeds = Random(seed);
    }

private:
    static std::uint64_t SystemSeed() {
        std::random_device device;
        return std::uniform_int_distribution<std::uint64_t>()(device);
    }

    std::mutex _mutex;
    Random _seeds{SystemSeed()};
};

struct SharedGenerator {
    Random Generator;
};

}  // namespace

Random::Random() : Random(Global<SeedSource>::Get().Next()) {}

Random& Random::Shared() {
    return Global<SharedGenerator>::Get().Generator;
}

void Random::Seed(std::uint64_t seed) {
    // Replacing the whole generator also drops its scripted draws.
    Shared() = Random(seed);
    // The complement keeps the two sequences apart; from the same seed, the shared generator's own
    // draws would come out again as seeds.
    Global<SeedSource>::Get().Restart(~seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracting as doubles keeps a span such as INT_MIN to INT_MAX from overflowing.
    const double count = static_cast<double>(max) - min;
    return static_cast<int>(min + std::floor(NextDouble() * count));
}

float Random::Range(float min, float max) {
    if (!(max > min)) return min;
    const auto value = static_cast<float>(std::lerp(double{min}, double{max}, NextDouble()));
    // Narrowing to float can round a draw up to max itself, so the largest float below it is the
    // cap.
    return std::min(value, std::nextafter(max, min));
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

double Random::NextDouble() {
    if (_scriptReversed.empty()) return static_cast<double>(NextBits() >> 11) * 0x1p-53;
    const double fraction = _scriptReversed.back();
    _scriptReversed.pop_back();
    // A scripted 1 becomes the largest double below 1, so Range(0, 3) gives 2 and not 3.
    return std::clamp(fraction, 0.0, std::nextafter(1.0, 0.0));
}

// SplitMix64: any seed is a good one, and the state is a single word.
std::uint64_t Random::NextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

void Random::Script(std::vector<double> fractions) {
    _scriptReversed = std::move(fractions);
    std::ranges::reverse(_scriptReversed);
}
