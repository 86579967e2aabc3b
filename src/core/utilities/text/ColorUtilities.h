// The palette of the developer pages, and colours as numbers and as upper-case hexadecimal text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Color.h"

namespace TessoraCore::Utilities::ColorUtilities {

/// From 0xRRGGBBAA.
constexpr Color HexToColor(std::uint32_t value) {
    return Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}
constexpr Color IntToColor(int value) {
    return HexToColor(static_cast<std::uint32_t>(value));
}

inline constexpr Color White = HexToColor(0xFFFFFFFF);
inline constexpr Color Yellow = HexToColor(0xFFFF62FF);
inline constexpr Color Green = HexToColor(0x61FF72FF);
inline constexpr Color Red = HexToColor(0xFF7862FF);
inline constexpr Color Cyan = HexToColor(0x6CFFFDFF);
inline constexpr Color Gray = HexToColor(0xC3C3C3FF);
inline constexpr Color Blue = HexToColor(0x5698FFFF);
inline constexpr Color Magenta = HexToColor(0x00FF00FF);  ///< Pure green, whatever its name says.
inline constexpr Color YellowDark = HexToColor(0x7B7200FF);
inline constexpr Color GreenDark = HexToColor(0x00961AFF);
inline constexpr Color RedDark = HexToColor(0xBA0801FF);
inline constexpr Color CyanDark = HexToColor(0x008B91FF);

/// Wraps a text in the tag of one colour.
struct ColorTag {
    Color Tint;

    std::string operator()(std::string_view text) const;
};

inline constexpr ColorTag ToWhite{White};
inline constexpr ColorTag ToYellow{Yellow};
inline constexpr ColorTag ToGreen{Green};
inline constexpr ColorTag ToRed{Red};
inline constexpr ColorTag ToCyan{Cyan};
inline constexpr ColorTag ToGray{Gray};
inline constexpr ColorTag ToBlue{Blue};
inline constexpr ColorTag ToMagenta{Magenta};
inline constexpr ColorTag ToYellowDark{YellowDark};
inline constexpr ColorTag ToGreenDark{GreenDark};
inline constexpr ColorTag ToRedDark{RedDark};
inline constexpr ColorTag ToCyanDark{CyanDark};

/// 0xRRGGBBAA. The channels are not clamped.
int ColorToInt(Color color);
/// 0xAARRGGBB.
std::uint32_t ToUint(Color color);
Color SetAlpha(Color color, float alpha);

/// RRGGBB.
std::string Encode(Color color);
/// RRGGBBAA.
std::string Encode32(Color color);
std::string EncodeAlpha(float alpha);

// A character that is not a digit counts as F. A text that is too short throws std::out_of_range.
Color ParseColor(std::string_view text, std::size_t offset);
Color ParseColor32(std::string_view text, std::size_t offset);
/// The two digits after the "#" at `index`.
float ParseAlpha(std::string_view text, std::size_t index);

inline constexpr auto& EncodeColor24 = Encode;
inline constexpr auto& EncodeColor32 = Encode32;
inline constexpr auto& ParseColor24 = ParseColor;

}  // namespace TessoraCore::Utilities::ColorUtilities
