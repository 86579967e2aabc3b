#include "engine/window/Painter.h"

#include <algorithm>

#include "base/Maths.h"
#include "engine/window/Window.h"

namespace {

SDL_Rect InWindow(Rect screenRect, const Viewport& viewport) {
    const Vec2 bottomLeft = viewport.ToWindow(screenRect.Min());
    const Vec2 topRight = viewport.ToWindow(screenRect.Max());
    const int left = RoundToInt(bottomLeft.X);
    const int top = RoundToInt(topRight.Y);
    return {left, top, RoundToInt(topRight.X) - left, RoundToInt(bottomLeft.Y) - top};
}

bool IsOpaque(const SDL_Vertex& vertex) {
    return vertex.color.a == SDL_ALPHA_OPAQUE;
}

}  // namespace

Painter::Painter(SDL_Window& window)
    : _renderer(Own<NoDisplay>(SDL_CreateRenderer(&window, -1, 0), "Cannot draw on the display")) {
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
}

Vec2 Painter::OutputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Painter::Paint(const DrawList& list) {
    const Vec2 output = OutputSize();
    const Viewport viewport(list.ScreenSize(), output);
    const SDL_Rect screen = InWindow(Rect::Between({}, list.ScreenSize()), viewport);
    const bool hasBars = Vec2{static_cast<float>(screen.w), static_cast<float>(screen.h)} != output;
    const Rgba background = Rgba::From(list.Background());

    SDL_Renderer* renderer = _renderer.get();
    SDL_RenderSetClipRect(renderer, nullptr);
    if (hasBars) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
    }
    SDL_SetRenderDrawColor(renderer, background.R, background.G, background.B, SDL_ALPHA_OPAQUE);
    hasBars ? SDL_RenderFillRect(renderer, &screen) : SDL_RenderClear(renderer);

    _vertices.clear();
    for (const auto& [position, uv, tint] : list.Vertices()) {
        const Vec2 point = viewport.ToWindow(position);
        _vertices.push_back({{point.X, point.Y}, {tint.R, tint.G, tint.B, tint.A}, {uv.X, uv.Y}});
    }
    std::span<const int> indices = list.Indices();
    for (const DrawList::Batch& batch : list.Batches()) {
        PaintBatch(batch, indices.first(batch.IndexCount), viewport);
        indices = indices.subspan(batch.IndexCount);
    }
    _textures.DropUnused();
}

void Painter::PaintBatch(const DrawList::Batch& batch, std::span<const int> indices, const Viewport& viewport) {
    const SDL_Rect clip = InWindow(batch.Clip, viewport);
    const auto [texture, isOpaque] = batch.Picture ? _textures.Find(batch) : TextureCache::Found();
    if (SDL_RectEmpty(&clip) || (batch.Picture && !texture)) return;

    // SDL checks every vertex that it is handed, used or not, so each batch hands over only its own.
    const auto [first, last] = std::ranges::minmax(indices);
    _indices.clear();
    for (const int index : indices) _indices.push_back(index - first);
    const auto vertices = std::span(_vertices).subspan(first, last - first + 1);
    if (texture) {  // without a graphics card, blending is much of what a backdrop costs
        const bool hidesAll = isOpaque && std::ranges::all_of(vertices, IsOpaque);
        SDL_SetTextureBlendMode(texture, hidesAll ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    SDL_RenderSetClipRect(_renderer.get(), &clip);
    SDL_RenderGeometry(_renderer.get(), texture, vertices.data(), static_cast<int>(vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
}
