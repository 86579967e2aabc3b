// The pictures of the glyphs that have been drawn, packed into a few textures.
#pragma once

#include <memory>
#include <unordered_map>

#include "base/Geometry.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/FontFace.h"

class GlyphAtlas {
public:
    /// In pixels. Larger text is drawn magnified.
    static constexpr float LargestSize = 200;

    struct Key {
        FontFace* Face;
        char32_t Character;
        int SizeInSteps;
        int Phase;

        bool operator==(const Key&) const = default;
    };

    struct Glyph {
        /// Empty for a glyph without ink.
        Sprite Page;
        /// From the pen, in pixels, y up.
        Rect Box;
        /// From the page's top left.
        Rect Uv;
    };

    /// Rasterises the glyph on first use. The result is good until the next call.
    const Glyph& Find(const Key& key);

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    Glyph Pack(const GlyphPicture& picture);
    void MakeRoom(int width, int height);

    std::unordered_map<Key, Glyph, Hash> _glyphs;
    std::shared_ptr<Texture> _pixels;
    Sprite _page;
    int _pageCount = 0;
    int _pageBegunAt = 0;
    int _shelfTop = 0;
    int _shelfHeight = 0;
    int _shelfUsed = 0;
};
