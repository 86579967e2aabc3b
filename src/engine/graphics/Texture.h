// A picture in memory, made or decoded while the app runs.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"

/// One pixel, with straight alpha.
struct Rgba {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    static Rgba From(Color color);
    Color ToColor() const;
    bool operator==(const Rgba&) const = default;
};

/// Pixel (0, 0) is at the bottom left. To show one, share it with a `Sprite`; a change then shows in the next frame.
class Texture {
public:
    static constexpr int LongestSide = 8192;

    /// Throws std::invalid_argument for a side that is negative or longer than `LongestSide`.
    Texture(int width, int height, Color fill = Color::Clear());

    /// From the bytes of a PNG or JPEG file. Throws FormatError.
    static Texture Decode(std::string_view bytes);
    std::string EncodePng() const;

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// Both throw std::out_of_range.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    /// Row by row, from the top one down, as picture files have them.
    std::span<const Rgba> Pixels() const { return _pixels; }
    std::span<Rgba> EditPixels();

    /// Differs after every change.
    std::uint64_t Revision() const { return _revision; }

private:
    std::size_t IndexOf(int x, int y) const;

    int _width;
    int _height;
    std::vector<Rgba> _pixels;
    std::uint64_t _revision = 0;
};
