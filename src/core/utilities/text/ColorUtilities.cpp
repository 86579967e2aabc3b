/*
 * Converts colours between float channels, packed integers and hexadecimal text. Writing goes
 * through ColorToInt, whose RRGGBBAA layout the other forms shift or rotate, and reading goes
 * through ReadDigits.
 */
#include "core/utilities/text/ColorUtilities.h"

#include <bit>

#include "base/MathUtilities.h"
#include "base/Maths.h"
#include "core/utilities/text/UiUtilities.h"

namespace TessoraCore::Utilities::ColorUtilities {

namespace {

// 0.5 becomes 127.5 and rounds to 128, or 0x80.
std::uint32_t ToByte(float channel) {
    return static_cast<std::uint32_t>(RoundToInt(channel * 255));
}

std::uint32_t ReadDigits(std::string_view text, std::size_t offset, std::size_t count) {
    std::uint32_t value = 0;
    // Each digit moves the earlier ones up by four bits: "1A" gives 1, then 16 + 10 = 26. Eight
    // digits fill the value exactly.
    for (std::size_t i = 0; i < count; ++i) value = value << 4 | MathUtilities::HexToDecimal(text.at(offset + i));
    return value;
}

}  // namespace

std::string ColorTag::operator()(std::string_view text) const {
    return UiUtilities::ColoredText(text, Tint);
}

int ColorToInt(Color color) {
    return static_cast<int>(ToByte(color.R) << 24 | ToByte(color.G) << 16 | ToByte(color.B) << 8 | ToByte(color.A));
}

std::uint32_t ToUint(Color color) {
    // Rotating by one byte brings alpha from the lowest place to the highest: 0x112233FF becomes
    // 0xFF112233.
    return std::rotr(static_cast<std::uint32_t>(ColorToInt(color)), 8);
}

Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(Clamp01(alpha));
}

std::string Encode(Color color) {
    return MathUtilities::DecimalToHex24(ColorToInt(color) >> 8);
}

std::string Encode32(Color color) {
    return MathUtilities::DecimalToHex32(ColorToInt(color));
}

std::string EncodeAlpha(float alpha) {
    // The clamp keeps the number within two digits, so an alpha of 1.5 gives 255.
    return MathUtilities::DecimalToHex8(RoundToInt(Clamp01(alpha) * 255));
}

Color ParseColor(std::string_view text, std::size_t offset) {
    return Color::Hex(ReadDigits(text, offset, 6));
}

Color ParseColor32(std::string_view text, std::size_t offset) {
    return HexToColor(ReadDigits(text, offset, 8));
}

float ParseAlpha(std::string_view text, std::size_t index) {
    // Skips the "#" itself: "#80" gives 128 / 255, about 0.502.
    return static_cast<float>(ReadDigits(text, index + 1, 2)) / 255;
}

}  // namespace TessoraCore::Utilities::ColorUtilities
