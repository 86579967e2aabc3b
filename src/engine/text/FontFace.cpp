#include "engine/text/FontFace.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <SDL_ttf.h>

#include "base/Files.h"
#include "base/text/Unicode.h"
#include "engine/graphics/Sdl.h"

namespace {

constexpr int MeasuringSize = 2048;
constexpr std::uintmax_t MostBytesInMemory = 1 << 20;
constexpr unsigned PointsPerInch = 72;
/// Latin, Greek and Cyrillic lie below this.
constexpr char32_t FirstUnkerned = 0x500;

struct TtfLibrary {
    TtfLibrary() { TTF_Init(); }
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;
    ~TtfLibrary() { TTF_Quit(); }
};

using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

/// Read from its file, a font costs several system calls for each glyph. Only a huge fallback font is left there, once
/// it has passed the checks of every read.
std::string ReadIfSmall(const std::string& file) {
    // The system's fonts are often links to where a package keeps them.
    const std::size_t size = RequireReadable(file, MaxFileBytes, Links::Follow);
    return size <= MostBytesInMemory ? ReadFile(file, MaxFileBytes, Links::Follow) : std::string();
}

/// `bytes`, unless empty, are the file's, and must outlive the font.
FontPtr Open(const std::string& file, std::string_view bytes, int hinting) {
    SDL_RWops* stream = bytes.empty() ? SDL_RWFromFile(file.c_str(), "rb")
                                      : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    FontPtr font(TTF_OpenFontRW(stream, SDL_TRUE, MeasuringSize), TTF_CloseFont);
    if (!font) throw std::runtime_error("Cannot open the font " + file + ": " + TTF_GetError());
    TTF_SetFontHinting(font.get(), hinting);
    return font;
}

std::uint8_t CoverageAt(const SDL_Surface& surface, int x, int y) {
    return x < 0 || x >= surface.w ? 0 : static_cast<const std::uint8_t*>(surface.pixels)[y * surface.pitch + x];
}

SDL_Rect InkOf(const SDL_Surface& surface) {
    SDL_Point min{surface.w, surface.h};
    SDL_Point max{};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (CoverageAt(surface, x, y) == 0) continue;
            min = {std::min(min.x, x), std::min(min.y, y)};
            max = {std::max(max.x, x + 1), y + 1};
        }
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

/// Squeezes a glyph that was drawn `Phases` times too wide, with its pen at `pen`, into whole pixels.
GlyphPicture Narrow(const SDL_Surface& wide, SDL_Point pen) {
    constexpr int Samples = FontFace::Phases;
    const SDL_Rect ink = InkOf(wide);
    if (SDL_RectEmpty(&ink)) return {};

    const int fromPen = ink.x - pen.x;
    GlyphPicture picture{.Left = (fromPen - (fromPen < 0 ? Samples - 1 : 0)) / Samples, .Top = pen.y - ink.y};
    const int start = pen.x + picture.Left * Samples;
    picture.Width = (ink.x + ink.w - start + Samples - 1) / Samples;
    picture.Height = ink.h;
    for (int y = ink.y; y < ink.y + ink.h; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            int sum = 0;
            for (int i = 0; i < Samples; ++i) sum += CoverageAt(wide, start + x * Samples + i, y);
            picture.Coverage.push_back(static_cast<std::uint8_t>(sum / Samples));
        }
    }
    return picture;
}

}  // namespace

struct FontFace::Fonts {
    explicit Fonts(const std::string& file)
        : Bytes(ReadIfSmall(file)),
          Measuring(Open(file, Bytes, TTF_HINTING_NONE)),
          Raster(Open(file, Bytes, TTF_HINTING_LIGHT)) {}

    TtfLibrary Library;
    std::string Bytes;
    FontPtr Measuring;
    FontPtr Raster;
};

FontFace::FontFace(const std::string& file) : _fonts(std::make_unique<Fonts>(file)) {}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(_fonts->Measuring.get(), character) != 0;
}

float FontFace::Advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(_fonts->Measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / MeasuringSize;
    }
    return entry->second;
}

float FontFace::Kerning(char32_t left, char32_t right) {
    if (std::max(left, right) >= FirstUnkerned) return 0;
    const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        // SDL_ttf applies a modern font's kerning only to whole texts. The bars keep overhangs out of the width.
        const std::string pair = EncodeUtf8(std::u32string{'|', left, right, '|'});
        int width = 0;
        if (TTF_SizeUTF8(_fonts->Measuring.get(), pair.c_str(), &width, nullptr) == 0) {
            entry->second =
                static_cast<float>(width) / MeasuringSize - 2 * Advance('|') - Advance(left) - Advance(right);
        }
    }
    return entry->second;
}

GlyphPicture FontFace::Rasterise(char32_t character, int sizeInSteps, int phase) {
    TTF_Font* font = _fonts->Raster.get();
    if (std::exchange(_rasterSize, sizeInSteps) != sizeInSteps) {
        TTF_SetFontSizeDPI(font, sizeInSteps, PointsPerInch / SizeSteps * Phases, PointsPerInch / SizeSteps);
    }
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // In a shaded glyph, each pixel's index into the palette is its coverage.
    const SdlPtr<SDL_Surface> wide(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!wide) return {};
    return Narrow(*wide, {std::max(0, -left) - phase, std::max(TTF_FontAscent(font), top)});
}
