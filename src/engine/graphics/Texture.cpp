/*
 * Keeps pixels as RGBA bytes in rows from the top down, and converts to and from picture files
 * through SDL. Callers count y from the bottom, and `IndexOf` turns it over in one place. Writing
 * goes through `EditPixels`, which raises the revision so that a change can be noticed.
 */
#include "engine/graphics/Texture.h"

#include <cmath>
#include <stdexcept>

#include <SDL_image.h>

#include "base/Errors.h"
#include "base/Maths.h"
#include "engine/graphics/Sdl.h"

namespace {

int PitchOf(const Texture& texture) {
    return texture.Width() * static_cast<int>(sizeof(Rgba));
}

int CheckedSide(int side) {
    // Checked before the sides are multiplied as ints: the largest product, 8192 * 8192 =
    // 67108864, fits.
    if (side < 0 || side > Texture::LongestSide) throw std::invalid_argument("A texture cannot have that size.");
    return side;
}

// Stands in as the write function of an SDL stream, whose `data1` points at the string. Returning
// `count` reports that everything was written.
std::size_t AppendToString(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    return count;
}

}  // namespace

SdlPtr<SDL_Surface> SurfaceOver(const Texture& texture) {
    // The surface borrows the pixels without copying, so the texture must outlive it. The
    // const_cast serves only SDL's signature, hence the rule to read only.
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(texture.Pixels().data()), texture.Width(),
                                                  texture.Height(), 32, PitchOf(texture), SDL_PIXELFORMAT_RGBA32),
               "Cannot make a surface");
}

Rgba Rgba::From(Color color) {
    // Clamped first, as a channel beyond 0 to 1 would not fit a byte; 0.5 gives 127.5, which
    // rounds to 128.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {byte(color.R), byte(color.G), byte(color.B), byte(color.A)};
}

Color Rgba::ToColor() const {
    const auto channel = [](std::uint8_t byte) { return static_cast<float>(byte) / 255; };
    return {channel(R), channel(G), channel(B), channel(A)};
}

Texture::Texture(int width, int height, Color fill)
    : _width(CheckedSide(width)),
      _height(CheckedSide(height)),
      _pixels(static_cast<std::size_t>(_width * _height), Rgba::From(fill)) {}

Texture Texture::Decode(std::string_view bytes) {
    const std::string failure = "Cannot decode the picture";
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE hands the stream over to be closed, also when loading fails.
    auto surface = Own<FormatError>(IMG_Load_RW(stream, SDL_TRUE), failure);
    if (std::max(surface->w, surface->h) > LongestSide) throw FormatError(failure + ": it is too large");
    // SDL_ConvertPixels is told only a format, so a palette or a colour key would be lost.
    // Converting the whole surface first turns both into plain colours and alpha.
    if (SDL_ISPIXELFORMAT_INDEXED(surface->format->format) || SDL_HasColorKey(surface.get())) {
        surface = Own<FormatError>(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), failure);
    }
    Texture texture(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, texture._pixels.data(), PitchOf(texture));
    return texture;
}

std::string Texture::EncodePng() const {
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    // SDL_FALSE, because the stream lives on the stack and has no close function to call.
    if (IMG_SavePNG_RW(SurfaceOver(*this).get(), &stream, SDL_FALSE) != 0) {
        throw std::runtime_error(std::string("Cannot encode the picture: ") + SDL_GetError());
    }
    return bytes;
}

Color Texture::Pixel(int x, int y) const {
    return _pixels[IndexOf(x, y)].ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
    EditPixels()[IndexOf(x, y)] = Rgba::From(color);
}

std::span<Rgba> Texture::EditPixels() {
    // Counted when the span is handed out, not when it is written to, so ask for a new span for
    // each later round of changes.
    ++_revision;
    return _pixels;
}

std::size_t Texture::IndexOf(int x, int y) const {
    if (x < 0 || x >= _width || y < 0 || y >= _height) throw std::out_of_range("The pixel is outside the texture.");
    // In a texture 3 wide and 4 high, pixel (1, 0) lies in the last row: (4 - 1 - 0) * 3 + 1 = 10.
    return static_cast<std::size_t>(_height - 1 - y) * _width + x;
}
