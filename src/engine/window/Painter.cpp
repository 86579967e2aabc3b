/*
 * Turns draw lists into SDL geometry, either straight onto the present target or by way of a
 * picture kept for the window. `PaintWindow` repaints the changed areas of that picture and copies
 * it into the back buffer; presenting is left to the caller. All painting runs through
 * `PaintAreas`, which clears each area, then `PaintArea`, which gathers the vertices of each
 * batch, and `PaintBatch`, which draws them. The vectors for areas, bounds and vertices are
 * members that are refilled on each use, so their contents hold only for the paint in progress.
 */
#include "engine/window/Painter.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "base/Maths.h"
#include "engine/window/Window.h"

namespace {

/// SDL's own headers for OpenGL would bring all of it in for one call.
constexpr unsigned GlRendererName = 0x1F01;

// Window y counts downwards, so the top comes from the rect's maximum. Edges are rounded rather
// than sizes, so that neighbours meet: 10.4 to 20.6 becomes 10 to 21, and a rect that starts at
// 20.6 starts at 21 too.
SDL_Rect InWindow(Rect screenRect, const Viewport& viewport) {
    const Vec2 bottomLeft = viewport.ToWindow(screenRect.Min());
    const Vec2 topRight = viewport.ToWindow(screenRect.Max());
    const int left = RoundToInt(bottomLeft.X);
    const int top = RoundToInt(topRight.Y);
    return {left, top, RoundToInt(topRight.X) - left, RoundToInt(bottomLeft.Y) - top};
}

/// Every pixel that a shape within `screenRect` can touch, and one more all round for the rounding of edges.
SDL_Rect AllPixelsOf(Rect screenRect, const Viewport& viewport) {
    // The margin below would otherwise give an empty shape some pixels. For others, 10.4 to 20.6
    // becomes 9 to 22.
    if (screenRect.IsEmpty()) return {};
    const Vec2 bottomLeft = viewport.ToWindow(screenRect.Min());
    const Vec2 topRight = viewport.ToWindow(screenRect.Max());
    const int left = static_cast<int>(std::floor(bottomLeft.X)) - 1;
    const int top = static_cast<int>(std::floor(topRight.Y)) - 1;
    return {left, top, static_cast<int>(std::ceil(topRight.X)) + 1 - left,
            static_cast<int>(std::ceil(bottomLeft.Y)) + 1 - top};
}

SDL_Rect Output(Vec2 size) {
    return {0, 0, RoundToInt(size.X), RoundToInt(size.Y)};
}

bool IsOpaque(const SDL_Vertex& vertex) {
    return vertex.color.a == SDL_ALPHA_OPAQUE;
}

/// Where the driver draws in software, presenting copies its one back buffer onto the screen and leaves it as it
/// was. A graphics card hands the window one of several buffers instead, with an older picture in it.
bool KeepsBackBuffer(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    // With any other backend, or when the driver's name cannot be had, the answer is no, which
    // costs only a copy of the whole picture on each painted frame.
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name) != "opengl") return false;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GlRendererName) : nullptr;
    if (!name) return false;
    const std::string_view driver(reinterpret_cast<const char*>(name));
    return std::ranges::any_of(std::initializer_list<std::string_view>{"llvmpipe", "softpipe", "Software Rasterizer"},
                               [&](std::string_view software) { return driver.find(software) != driver.npos; });
}

}  // namespace

Painter::Painter(SDL_Window& window)
    : _renderer(Own<NoDisplay>(SDL_CreateRenderer(&window, -1, 0), "Cannot draw on the display")),
      _keepsBackBuffer(KeepsBackBuffer(*_renderer)) {
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
}

Vec2 Painter::OutputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Painter::Paint(const DrawList& list) {
    const SDL_Rect whole = Output(OutputSize());
    PaintAreas(list, {&whole, 1});
}

Texture Painter::PaintPicture(const DrawList& list, int width, int height) {
    SDL_Renderer* renderer = _renderer.get();
    SDL_Texture* const previous = SDL_GetRenderTarget(renderer);
    const auto target =
        Own(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height),
            "Cannot draw off screen");
    SDL_SetRenderTarget(renderer, target.get());
    Paint(list);
    // Reads from the present target, so this has to come before the previous one is put back.
    Texture picture = ReadPixels(width, height);
    SDL_SetRenderTarget(renderer, previous);
    return picture;
}

void Painter::PaintWindow(const DrawList& list, const FrameChange& change) {
    const Vec2 output = OutputSize();
    const bool isWhole = change.IsWhole || !_kept || _keptSize != output;
    // Without a kept picture, the list goes straight into the window, and the next call tries
    // again to make one.
    if (isWhole && !MakeKeptPicture(output)) return Paint(list);

    const Viewport viewport(list.ScreenSize(), output);
    const SDL_Rect whole = Output(output);
    _windowAreas.clear();
    if (isWhole) {
        _windowAreas.push_back(whole);
    } else {
        for (const Rect area : change.Areas) {
            const SDL_Rect pixels = AllPixelsOf(area, viewport);
            SDL_Rect inWindow{};
            // Areas wholly outside the window are dropped here, and the rest are cut to it, so
            // that they can serve as both source and target of the copy.
            if (SDL_IntersectRect(&pixels, &whole, &inWindow)) _windowAreas.push_back(inWindow);
        }
    }
    // Has to happen before anything is painted below, while the kept picture still equals what was
    // presented last. A whole repaint does not need the answer, so the check waits for the first
    // partial one.
    if (!isWhole && _keepsBackBuffer && !_isBackBufferChecked) {
        _isBackBufferChecked = true;
        _keepsBackBuffer = BackBufferHoldsKeptPicture();
    }
    // What needs no painting stays in use.
    for (const DrawList::Batch& batch : list.Batches()) {
        // Batches outside the changed areas never reach `PaintBatch`, so they are looked up here,
        // ahead of the `DropUnused` that ends `PaintAreas`.
        if (batch.Picture) _textures.Find(batch);
    }
    SDL_SetRenderTarget(_renderer.get(), _kept.get());
    PaintAreas(list, _windowAreas);
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    // A back buffer that may hold an older picture needs all of it replaced, not just what changed
    // in this frame.
    CopyKeptPicture(isWhole || !_keepsBackBuffer ? std::span<const SDL_Rect>(&whole, 1)
                                                 : std::span<const SDL_Rect>(_windowAreas));
}

Texture Painter::KeptPicture() const {
    if (!_kept) return Texture(0, 0);
    SDL_SetRenderTarget(_renderer.get(), _kept.get());
    Texture picture = ReadPixels(RoundToInt(_keptSize.X), RoundToInt(_keptSize.Y));
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    return picture;
}

Texture Painter::BackBuffer() const {
    const SDL_Rect output = Output(OutputSize());
    return ReadPixels(output.w, output.h);
}

bool Painter::BackBufferHoldsKeptPicture() const {
    const Texture kept = KeptPicture();
    const Texture shown = BackBuffer();
    if (kept.Width() != shown.Width() || kept.Height() != shown.Height()) return false;
    // The window's own buffer may have no alpha to read back.
    return std::ranges::equal(kept.Pixels(), shown.Pixels(),
                              [](Rgba a, Rgba b) { return a.R == b.R && a.G == b.G && a.B == b.B; });
}

void Painter::ForgetTextures() {
    _textures.Clear();
    ForgetPicture();
}

void Painter::PaintAreas(const DrawList& list, std::span<const SDL_Rect> areas) {
    const Vec2 output = OutputSize();
    const Viewport viewport(list.ScreenSize(), output);
    const SDL_Rect screen = InWindow(Rect::Between({}, list.ScreenSize()), viewport);
    const bool hasBars = Vec2{static_cast<float>(screen.w), static_cast<float>(screen.h)} != output;
    const Rgba background = Rgba::From(list.Background());

    _pieceBounds.clear();
    // Shares its indices with `list.Pieces()`; `PaintArea` looks up the bounds by piece number.
    for (const DrawList::Piece& piece : list.Pieces()) _pieceBounds.push_back(AllPixelsOf(piece.Bounds, viewport));

    SDL_Renderer* renderer = _renderer.get();
    for (const SDL_Rect& area : areas) {
        SDL_RenderSetClipRect(renderer, &area);
        // The fills replace what was there. Where two areas overlap, the shared pixels start
        // afresh each time, so translucent shapes are not blended twice.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        if (hasBars) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
            SDL_RenderFillRect(renderer, &area);
        }
        SDL_SetRenderDrawColor(renderer, background.R, background.G, background.B, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(renderer, &screen);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        PaintArea(list, viewport, area);
    }
    _textures.DropUnused();
}

void Painter::PaintArea(const DrawList& list, const Viewport& viewport, const SDL_Rect& area) {
    const auto pieces = list.Pieces();
    // The inner loop moves `next` on by at least one piece, since the first always matches its own
    // batch. Pieces of one batch must therefore lie side by side to be drawn in one call.
    for (std::size_t next = 0; next < pieces.size();) {
        // SDL checks every vertex that it is handed, used or not, so each batch hands over only those of the pieces
        // that paint within the area.
        const int batch = pieces[next].Batch;
        _vertices.clear();
        _indices.clear();
        for (; next < pieces.size() && pieces[next].Batch == batch; ++next) {
            const DrawList::Piece& piece = pieces[next];
            if (!SDL_HasIntersection(&_pieceBounds[next], &area)) continue;
            // Indices count through the whole list's vertices. If a piece's first vertex is 100
            // and lands at 12, the offset is -88, and index 103 becomes 15.
            const int offset = static_cast<int>(_vertices.size()) - piece.FirstVertex;
            for (const auto& [position, uv, tint] : list.Vertices().subspan(piece.FirstVertex, piece.VertexCount)) {
                const Vec2 point = viewport.ToWindow(position);
                _vertices.push_back({{point.X, point.Y}, {tint.R, tint.G, tint.B, tint.A}, {uv.X, uv.Y}});
            }
            for (const int index : list.Indices().subspan(piece.FirstIndex, piece.IndexCount)) {
                _indices.push_back(index + offset);
            }
        }
        if (!_indices.empty()) PaintBatch(list.Batches()[batch], viewport, area);
    }
}

void Painter::PaintBatch(const DrawList::Batch& batch, const Viewport& viewport, const SDL_Rect& area) {
    const SDL_Rect batchClip = InWindow(batch.Clip, viewport);
    SDL_Rect clip{};
    const auto [texture, isOpaque] = batch.Picture ? _textures.Find(batch) : TextureCache::Found();
    // A batch with a picture but no texture is skipped; one without a picture is drawn in its
    // vertex colours alone.
    if (!SDL_IntersectRect(&batchClip, &area, &clip) || (batch.Picture && !texture)) return;

    if (texture) {  // without a graphics card, blending is much of what a backdrop costs
        // Blending can be left out only if both the texture and every vertex are opaque. The mode
        // is set on each draw because it stays with the texture, which another batch may use with
        // translucent vertices.
        const bool hidesAll = isOpaque && std::ranges::all_of(_vertices, IsOpaque);
        SDL_SetTextureBlendMode(texture, hidesAll ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    SDL_RenderSetClipRect(_renderer.get(), &clip);
    SDL_RenderGeometry(_renderer.get(), texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
}

bool Painter::MakeKeptPicture(Vec2 size) {
    // Dropped first, so that after a failure `_kept` is null and not a picture of the wrong size.
    _kept.reset();
    if (!SDL_RenderTargetSupported(_renderer.get())) return false;
    const SDL_Rect output = Output(size);
    _kept.reset(
        SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, output.w, output.h));
    if (!_kept) return false;
    // Copies must replace the window's pixels exactly, with neither blending nor smoothing.
    SDL_SetTextureBlendMode(_kept.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(_kept.get(), SDL_ScaleModeNearest);
    _keptSize = size;
    return true;
}

void Painter::CopyKeptPicture(std::span<const SDL_Rect> areas) {
    // A clip left over from earlier painting could cut off part of the copy.
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
    for (const SDL_Rect& area : areas) SDL_RenderCopy(_renderer.get(), _kept.get(), &area, &area);
}

// Reads whichever target is set, so callers select it first. The size must be that of the target,
// since SDL is given no rect and writes all of it into the picture.
Texture Painter::ReadPixels(int width, int height) const {
    Texture picture(width, height);
    SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.EditPixels().data(),
                         SurfaceOver(picture)->pitch);
    return picture;
}
