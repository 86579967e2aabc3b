// A colour with straight alpha; each channel runs from 0 to 1.
#pragma once

#include <cstdint>

#include <boost/describe.hpp>

// Holds four independent channels and does its arithmetic on them one by one, alpha included,
// without clamping: sums can pass 1 and differences can fall below 0.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Hex(0xFF8000) gives 255 / 255 = 1 for red, 128 / 255, about 0.502, for green and 0 for
        // blue. Bits above the lowest 24 are ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    bool operator==(const Color&) const = default;

    friend constexpr Color operator+(Color a, Color b) { return {a.R + b.R, a.G + b.G, a.B + b.B, a.A + b.A}; }
    // Alpha is subtracted too, so White() - White() equals Clear(), not Black().
    friend constexpr Color operator-(Color a, Color b) { return a + b * -1; }
    friend constexpr Color operator*(Color a, Color b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }
    friend constexpr Color operator*(Color a, float factor) { return a * Color{factor, factor, factor, factor}; }
};
BOOST_DESCRIBE_STRUCT(Color, (), (R, G, B, A))
