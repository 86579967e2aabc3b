/*
 * Turns a character and a pen position into a textured quad. `Add` chooses between a picture made
 * for the exact size and place, and one made for a coarser size and stretched by the mapping; both
 * come from the shared atlas and end in `AddGlyph`.
 */
#include "engine/text/GlyphPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Global.h"
#include "base/Maths.h"

namespace {

constexpr float SmallestStretchedSize = 8;
/// Above this size in pixels, nobody sees a glyph that is half a pixel off its place.
constexpr float LargestPhasedSize = 36;

// Both axes must have the same scale to within a thousandth, since a sharp glyph is drawn with
// square pixels.
bool IsUndistorted(const Affine& mapping) {
    return IsUpright(mapping) && std::abs(mapping.AxisX.X - mapping.AxisY.Y) < 1e-3f * mapping.AxisY.Y;
}

// A size of 12.3 pixels gives 49 steps, which stand for 12.25 pixels.
int InSteps(float pixelSize) {
    return RoundToInt(pixelSize * FontFace::SizeSteps);
}

}  // namespace

GlyphPainter::GlyphPainter(DrawList& list, const Affine& toScreen, bool isBeingScaled)
    : _list(list),
      _atlas(Global<GlyphAtlas>::Get()),
      _toScreen(toScreen),
      _pixelsPerUnit(std::max(toScreen.AxisX.Xy().Length(), toScreen.AxisY.Xy().Length()) * list.PixelScale()),
      _isAtRest(!isBeingScaled && IsUndistorted(toScreen)) {}

void GlyphPainter::Add(FontFace& face, char32_t character, Vec2 pen, float size, Color color) {
    const float pixelSize = size * _pixelsPerUnit;
    // Written as a negation so that a size that is not a number is turned away too.
    if (!(pixelSize >= 1)) return;
    const Vec2 screenPen = _toScreen.Point(Vec3::From(pen)).Xy();
    if (_isAtRest && pixelSize <= GlyphAtlas::LargestSize) {
        AddSharp(face, character, screenPen, pixelSize, color);
    } else {
        AddStretched(face, character, screenPen, size, color);
    }
}

void GlyphPainter::AddSharp(FontFace& face, char32_t character, Vec2 pen, float pixelSize, Color color) {
    const Vec2 exact = pen * _list.PixelScale();
    const float phases = pixelSize <= LargestPhasedSize ? FontFace::Phases : 1;
    // With three phases, 10.4 becomes step 31: pixel 10, phase 1. 10.9 becomes step 33: pixel 11,
    // phase 0.
    const float steps = std::round(exact.X * phases);
    const Vec2 snapped{std::floor(steps / phases), std::round(exact.Y)};
    const int phase = std::clamp(TruncateToInt(steps - snapped.X * phases), 0, FontFace::Phases - 1);
    const float pixel = 1 / _list.PixelScale();
    AddGlyph(_atlas.Find({&face, character, InSteps(pixelSize), phase}), snapped * pixel, {pixel, 0}, {0, pixel},
             color);
}

void GlyphPainter::AddStretched(FontFace& face, char32_t character, Vec2 pen, float size, Color color) {
    // Sizes go up by a factor of about 1.41: 20 pixels gives 2^4.5 = 22.6, rasterised at 23 and
    // drawn smaller.
    const float nextHalfOctave = std::exp2(std::ceil(2 * std::log2(size * _pixelsPerUnit)) / 2);
    const float rasterSize = std::clamp(std::round(nextHalfOctave), SmallestStretchedSize, GlyphAtlas::LargestSize);
    const float unitsPerPixel = size / rasterSize;
    AddGlyph(_atlas.Find({&face, character, InSteps(rasterSize), 0}), pen, _toScreen.AxisX.Xy() * unitsPerPixel,
             _toScreen.AxisY.Xy() * unitsPerPixel, color);
}

void GlyphPainter::AddGlyph(const GlyphAtlas::Glyph& glyph, Vec2 pen, Vec2 across, Vec2 up, Color color) {
    if (!glyph.Page) return;
    const Rgba tint = Rgba::From(color);
    // `right` and `top` are 0 or 1. The box has y up and the texture y down, hence `1 - top`.
    const auto corner = [&](float right, float top) {
        const Vec2 offset = glyph.Box.Min() + glyph.Box.Size() * Vec2{right, top};
        return DrawList::Vertex{.Position = pen + across * offset.X + up * offset.Y,
                                .Uv = glyph.Uv.Min() + glyph.Uv.Size() * Vec2{right, 1 - top},
                                .Tint = tint};
    };
    _list.AddQuad(glyph.Page, std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}
