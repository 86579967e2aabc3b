/*
 * Hashes texts with MD5 and CRC-32, and reads a hexadecimal CRC back into its number.
 */
#include "core/utilities/app/Hashes.h"

#include <charconv>

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/text/Encoding.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"

namespace Tessora {

std::string MD5::Hash(std::string_view input) {
    std::string ascii;
    // Goes by code point, not by byte: "é" is two bytes in UTF-8 but adds a single "?", so "é" and
    // "ü" have the same digest.
    for (const char32_t character : DecodeUtf8(input)) ascii += character < 0x80 ? static_cast<char>(character) : '?';
    return ToHex(Md5(ascii));
}

std::uint32_t Crc32Helper::ComputeHash(std::string_view input) {
    return Crc32(input);
}

std::string Crc32Helper::ComputeHexHash(std::string_view input) {
    return fmt::format("{:x}", ComputeHash(input));
}

std::uint32_t Crc32Helper::ParseUint(std::string_view hexHash) {
    const std::string digits = Trim(hexHash);
    const char* end = digits.data() + digits.size();
    std::uint32_t value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    // The whole text must be digits: "0x1f" stops at the "x" and is refused, as are an empty text
    // and "100000000", which needs 33 bits.
    if (error != std::errc() || stop != end) throw FormatError("Not a 32-bit hexadecimal number: " + digits);
    return value;
}

}  // namespace Tessora
