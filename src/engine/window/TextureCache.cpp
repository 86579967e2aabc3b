/*
 * Keeps one uploaded texture for each picture and level. A lookup uploads when the entry is new or
 * its shared texture has another revision, and stamps the time of use, which the sweep after each
 * frame compares with its limits.
 */
#include "engine/window/TextureCache.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/app/UncaughtErrors.h"

namespace {

constexpr std::chrono::seconds KeptUnused{30};

/// Gives each empty pixel the colour of its most opaque neighbour. Filtering mixes the colours of neighbours whatever
/// their alpha, so the black of empty pixels would darken every edge.
void BleedColors(Texture& texture) {
    const std::span<Rgba> pixels = texture.EditPixels();
    const int width = texture.Width();
    const int height = texture.Height();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgba& pixel = pixels[y * width + x];
            if (pixel != Rgba()) continue;
            Rgba best;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
                    // Pixels filled earlier in this pass have alpha 0 and so never win here, which
                    // is why the work can be done in place and colour spreads by one pixel only.
                    if (const Rgba& near = pixels[row * width + column]; near.A > best.A) best = near;
                }
            }
            pixel = {best.R, best.G, best.B, 0};
        }
    }
}

}  // namespace

TextureCache::Found TextureCache::Find(const DrawList::Batch& batch) {
    const Texture* shared = batch.Picture.SharedTexture();
    // An asset has revision 0 throughout, so it is uploaded once for as long as its entry lives.
    const std::uint64_t revision = shared ? shared->Revision() : 0;
    const auto [found, isNew] = _entries.try_emplace({batch.Picture.Name(), shared, batch.Level});
    Entry& entry = found->second;
    if (isNew || entry.Revision != revision) {
        entry.Picture = batch.Picture;
        // Noted before the upload, so that a picture that fails is not tried again at every
        // lookup.
        entry.Revision = revision;
        UncaughtErrors::Guard([&] { Upload(entry, batch.Level); });
    }
    entry.UsedAt = std::chrono::steady_clock::now();
    return {entry.Uploaded.get(), entry.IsOpaque};
}

void TextureCache::DropUnused() {
    const auto now = std::chrono::steady_clock::now();
    const auto lastFrame = std::exchange(_droppedAt, now);
    // A shared texture needs no decoding to come back, and its entry may be all that keeps its pixels alive.
    std::erase_if(_entries, [&](const auto& row) {
        const Entry& entry = row.second;
        // A shared texture goes once a whole frame has passed without it, anything else after 30
        // seconds. On the first sweep `lastFrame` is the clock's zero, so no shared texture goes.
        return entry.UsedAt < (entry.Picture.SharedTexture() ? lastFrame : now - KeptUnused);
    });
}

void TextureCache::Upload(Entry& entry, int level) {
    Texture pixels = entry.Picture.ReadPixels(level);
    entry.IsOpaque = std::ranges::all_of(pixels.Pixels(), [](Rgba pixel) { return pixel.A == SDL_ALPHA_OPAQUE; });
    BleedColors(pixels);
    // A new revision writes its pixels into the texture that is there already.
    if (!entry.Uploaded) {
        entry.Uploaded = Own(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               pixels.Width(), pixels.Height()),
                             "Cannot make a texture");
        SDL_SetTextureScaleMode(entry.Uploaded.get(), SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(entry.Uploaded.get(), nullptr, pixels.Pixels().data(), SurfaceOver(pixels)->pitch);
}
