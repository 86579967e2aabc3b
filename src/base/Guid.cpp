/*
 * Draws two random words, stamps the fixed bits over them and prints them as hexadecimal groups.
 */
#include "base/Guid.h"

#include <fmt/format.h>

#include "base/Random.h"

Guid Guid::NewGuid() {
    Random random;
    Guid guid;
    guid._high = (random.NextBits() & ~0xF000ULL) | 0x4000;  // version 4: random
    // The top two bits become 10, so the fourth group starts with 8, 9, a or b.
    guid._low = random.NextBits() >> 2 | 1ULL << 63;         // the variant of RFC 4122
    return guid;
}

std::string Guid::ToString() const {
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", _high >> 32, _high >> 16 & 0xFFFF, _high & 0xFFFF,
                       _low >> 48, _low & 0xFFFF'FFFF'FFFF);
}
