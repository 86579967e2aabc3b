// Puts the glyphs of one text into a draw list.
#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/text/GlyphAtlas.h"

/// Upright text at rest is rasterised at its size in the window and set on the window's pixels. Any other is stretched
/// from the next of a few fixed sizes, so that an animation does not fill the atlas.
class GlyphPainter {
public:
    GlyphPainter(DrawList& list, const Affine& toScreen, bool isBeingScaled);

    /// `pen` and `size` are in the text's space.
    void Add(FontFace& face, char32_t character, Vec2 pen, float size, Color color);

private:
    void AddSharp(FontFace& face, char32_t character, Vec2 pen, float pixelSize, Color color);
    void AddStretched(FontFace& face, char32_t character, Vec2 pen, float size, Color color);
    void AddGlyph(const GlyphAtlas::Glyph& glyph, Vec2 pen, Vec2 across, Vec2 up, Color color);

    DrawList& _list;
    GlyphAtlas& _atlas;
    Affine _toScreen;
    float _pixelsPerUnit;
    bool _isAtRest;
};
