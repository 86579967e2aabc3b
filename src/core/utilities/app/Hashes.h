// Digests of texts, in lower-case hexadecimal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tessora {

class MD5 {
public:
    /// Of the text as ASCII: any other character is hashed as "?".
    static std::string Hash(std::string_view input);
};

class Crc32Helper {
public:
    static std::uint32_t ComputeHash(std::string_view input);
    /// Without leading zeros.
    static std::string ComputeHexHash(std::string_view input);
    /// Throws FormatError.
    static std::uint32_t ParseUint(std::string_view hexHash);
};

}  // namespace Tessora
