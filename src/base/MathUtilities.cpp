/*
 * Stateless conversions between integers and their binary or hexadecimal text.
 */
#include "base/MathUtilities.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace MathUtilities {

std::string IntToBinary(int value, int bits) {
    std::string text;
    // Runs from the highest bit down, so 5 in 8 bits gives a blank and then 00000101.
    for (int left = bits; left > 0; --left) {
        if (left == 24 || left == 16 || left == 8) text += ' ';
        // Beyond 32 bits the shift stays at 31 and repeats the sign bit, as a wider shift would be
        // undefined.
        text += (value >> std::min(left - 1, 31) & 1) != 0 ? '1' : '0';
    }
    return text;
}

int HexToDecimal(char digit) {
    // `from_chars` leaves this untouched when it finds no digit.
    int value = 15;
    std::from_chars(&digit, &digit + 1, value, 16);
    return value;
}

char DecimalToHexChar(int number) {
    return static_cast<char>(number < 10 ? '0' + number : 'A' + std::min(number, 15) - 10);
}

std::string DecimalToHex8(int number) {
    return fmt::format("{:02X}", number & 0xFF);
}

std::string DecimalToHex24(int number) {
    return fmt::format("{:06X}", number & 0xFF'FFFF);
}

std::string DecimalToHex32(int number) {
    return fmt::format("{:08X}", static_cast<std::uint32_t>(number));
}

}  // namespace MathUtilities
