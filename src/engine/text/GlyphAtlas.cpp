#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/graphics/Texture.h"
#include "engine/time/Time.h"

namespace {

constexpr int PageSide = 512;
constexpr int MostPages = 12;
/// A page that took longer to fill holds mostly texts that are gone, so the atlas starts over rather than grow.
constexpr int SlowFillFrames = 3600;
/// Clear pixels around each glyph, for the smooth edge of text that is scaled or turned.
constexpr int Margin = 1;

Rect RectOf(int x, int y, int width, int height, float scale) {
    const auto scaled = [scale](int value) { return static_cast<float>(value) * scale; };
    return {scaled(x), scaled(y), scaled(width), scaled(height)};
}

}  // namespace

std::size_t GlyphAtlas::Hash::operator()(const Key& key) const {
    const auto variant = static_cast<std::size_t>(key.SizeInSteps) * FontFace::Phases + key.Phase;
    return std::hash<FontFace*>()(key.Face) ^ (variant << 21 | key.Character);
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(const Key& key) {
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;
    Glyph glyph = Pack(key.Face->Rasterise(key.Character, key.SizeInSteps, key.Phase));
    return _glyphs.emplace(key, std::move(glyph)).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::Pack(const GlyphPicture& picture) {
    const int width = picture.Width + 2 * Margin;
    const int height = picture.Height + 2 * Margin;
    if (picture.Coverage.empty() || std::max(width, height) > PageSide) return {};
    MakeRoom(width, height);
    const int left = std::exchange(_shelfUsed, _shelfUsed + width);
    _shelfHeight = std::max(_shelfHeight, height);

    const auto pixels = _pixels->EditPixels();
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            pixels[(_shelfTop + Margin + y) * PageSide + left + Margin + x].A = picture.Coverage[y * picture.Width + x];
        }
    }
    return {.Page = _page,
            .Box = RectOf(picture.Left - Margin, picture.Top + Margin - height, width, height, 1),
            .Uv = RectOf(left, _shelfTop, width, height, 1.0f / PageSide)};
}

void GlyphAtlas::MakeRoom(int width, int height) {
    if (_shelfUsed + width > PageSide) {
        _shelfTop += std::exchange(_shelfHeight, 0);
        _shelfUsed = 0;
    }
    if (_pixels && _shelfTop + height <= PageSide) return;

    // A draw list shares the pages that it uses, so they can go at any time.
    const bool filledSlowly = Time::FrameCount() - std::exchange(_pageBegunAt, Time::FrameCount()) > SlowFillFrames;
    if (++_pageCount > MostPages || filledSlowly) {
        _glyphs.clear();
        _pageCount = 1;
    }
    _pixels = std::make_shared<Texture>(PageSide, PageSide, Color::White().WithAlpha(0));
    _page = Sprite(_pixels);
    _shelfTop = _shelfHeight = _shelfUsed = 0;
}
