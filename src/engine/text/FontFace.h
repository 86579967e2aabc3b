// One font file: the measures of its glyphs, and their pictures.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct GlyphPicture {
    /// From the pen to the top left corner, in pixels, y up.
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    /// Row by row from the top.
    std::vector<std::uint8_t> Coverage;
};

/// Measures are in ems and unhinted, so they hold at every size.
class FontFace {
public:
    /// A picture is made for a size in these steps of a pixel, and for a pen at one of these places within a pixel.
    static constexpr int SizeSteps = 4;
    static constexpr int Phases = 3;

    /// Throws when the file cannot be read as a font.
    explicit FontFace(const std::string& file);
    ~FontFace();

    bool Has(char32_t character) const;
    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);

    GlyphPicture Rasterise(char32_t character, int sizeInSteps, int phase);

private:
    struct Fonts;

    std::unique_ptr<Fonts> _fonts;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<std::uint64_t, float> _kernings;
    int _rasterSize = 0;
};
