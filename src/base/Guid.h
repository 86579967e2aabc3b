// A random identifier of 128 bits. It follows the run's seed, so it is no secret.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

class Guid {
public:
    static Guid NewGuid();

    /// Lower-case digits in groups of 8-4-4-4-12.
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;

private:
    std::uint64_t _high = 0;
    std::uint64_t _low = 0;
};
