// Integers in binary and hexadecimal, and two small conversions.
#pragma once

#include <cstdint>
#include <string>

namespace MathUtilities {

/// The lowest `bits` bits, with a blank before each of the three lowest bytes.
std::string IntToBinary(int value, int bits);

/// Any character that is not a hexadecimal digit gives 15.
int HexToDecimal(char digit);

/// Anything above 15 gives 'F'.
char DecimalToHexChar(int number);

// The lowest 8, 24 and 32 bits in upper-case digits.
std::string DecimalToHex8(int number);
std::string DecimalToHex24(int number);
std::string DecimalToHex32(int number);

constexpr std::int64_t BytesToMBytes(std::int64_t bytes) {
    return bytes / 1'048'576;
}

/// The index after `value` in a cycle of `length`.
constexpr int Repeat(int value, int length) {
    return std::int64_t{value} + 1 < length ? value + 1 : 0;
}

}  // namespace MathUtilities
