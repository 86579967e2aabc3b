#include "engine/ui/RoundedShape.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <span>
#include <vector>

#include "base/Maths.h"
#include "engine/graphics/DrawList.h"

namespace {

/// An outline that runs at a distance inside the shape's edge, with its colours at the shape's top and bottom.
struct Ring {
    float Inset;
    Color Top;
    Color Bottom;

    Ring Faded(float alpha, float inset) const {
        return {inset, Top.WithAlpha(Top.A * alpha), Bottom.WithAlpha(Bottom.A * alpha)};
    }
};

/// Paints the bands between rings of one rounded rectangle.
class RingPainter {
public:
    /// `pixel` is the size of one of the window's pixels.
    RingPainter(DrawList& list, const Affine& toScreen, Rect rect, float radius, float pixel)
        : _list(list), _toScreen(toScreen), _rect(rect), _radius(std::clamp(radius, 0.0f, HalfSide())) {
        // So many chords stay within a tenth of a pixel of the arc.
        const int chords = std::clamp(CeilToInt(1.8f * std::sqrt(_radius / pixel)), 1, 24);
        for (int i = 0; i <= chords; ++i) {
            const float angle = std::numbers::pi_v<float> / 2 * static_cast<float>(i) / static_cast<float>(chords);
            _arc.push_back({std::sin(angle), std::cos(angle)});
        }
    }

    /// From the outermost ring inwards. Returns the last ring's outline.
    std::vector<DrawList::Vertex> PaintBands(std::span<const Ring> rings) {
        auto outer = Outline(rings.front());
        for (const Ring& ring : rings.subspan(1)) {
            auto inner = Outline(ring);
            for (std::size_t i = 0, last = outer.size() - 1; i < outer.size(); last = i++) {
                _list.AddQuad({}, std::array{outer[last], outer[i], inner[i], inner[last]});
            }
            outer = std::move(inner);
        }
        return outer;
    }

    /// Also fills the inside of the last ring.
    void PaintSolid(std::span<const Ring> rings) {
        const auto outline = PaintBands(rings);
        for (std::size_t right = 0, left = outline.size() - 1; right + 1 < left; ++right, --left) {
            _list.AddQuad({}, std::array{outline[right], outline[right + 1], outline[left - 1], outline[left]});
        }
    }

private:
    float HalfSide() const { return std::min(_rect.Width, _rect.Height) / 2; }

    /// Clockwise from the top right corner, so that the second half mirrors the first.
    std::vector<DrawList::Vertex> Outline(const Ring& ring) const {
        const float inset = std::min(ring.Inset, HalfSide());
        const float radius = _radius > 0 ? std::max(_radius - inset, 0.0f) : 0;
        const Vec2 reach = _rect.Size() / 2 - Vec2{inset + radius, inset + radius};
        const bool isFlat = ring.Top == ring.Bottom;
        const Rgba flat = Rgba::From(ring.Top);

        std::vector<DrawList::Vertex> outline;
        outline.reserve(4 * _arc.size());
        for (const Vec2 corner : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}, Vec2{-1, 1}}) {
            for (std::size_t i = 0; i < _arc.size(); ++i) {
                const Vec2 direction = _arc[corner.X == corner.Y ? i : _arc.size() - 1 - i];
                const Vec2 point = _rect.Center() + (reach + direction * radius) * corner;
                const Rgba tint = isFlat ? flat : Rgba::From(Gradient(ring, point.Y));
                outline.push_back({_toScreen.Point(Vec3::From(point)).Xy(), {}, tint});
            }
        }
        return outline;
    }

    Color Gradient(const Ring& ring, float y) const {
        return ring.Bottom + (ring.Top - ring.Bottom) * InverseLerp(_rect.Y, _rect.Max().Y, y);
    }

    DrawList& _list;
    const Affine& _toScreen;
    Rect _rect;
    float _radius;
    std::vector<Vec2> _arc;
};

/// Moves an upright rectangle onto the window's pixels, which keeps its straight edges crisp.
Rect SnapToPixels(Rect rect, const Affine& toScreen, float pixelScale) {
    const Vec2 scale = Vec2{toScreen.AxisX.X, toScreen.AxisY.Y} * pixelScale;
    if (toScreen.AxisX.Y != 0 || toScreen.AxisY.X != 0 || scale.X <= 0 || scale.Y <= 0) return rect;

    const Vec2 size{std::max(std::round(rect.Width * scale.X), 1.0f),
                    std::max(std::round(rect.Height * scale.Y), 1.0f)};
    const Vec2 origin = toScreen.Origin.Xy() * pixelScale;
    const Vec2 corner = origin + rect.Center() * scale - size / 2;
    return {(std::round(corner.X) - origin.X) / scale.X, (std::round(corner.Y) - origin.Y) / scale.Y, size.X / scale.X,
            size.Y / scale.Y};
}

void PaintShadow(DrawList& list, const RoundedShape& shape, Rect rect, const Affine& toScreen, Color color,
                 float pixel) {
    const float blur = std::max(shape.ShadowBlur, pixel / 2);
    const Ring full{0, color, color};
    const std::array rings{full.Faded(0, -blur),        full.Faded(0.05f, -blur * 0.6f), full.Faded(0.23f, -blur / 4),
                           full.Faded(0.77f, blur / 4), full.Faded(0.95f, blur * 0.6f),  full.Faded(1, blur)};
    const Rect cast = Rect::Between(rect.Min() + shape.ShadowOffset, rect.Max() + shape.ShadowOffset);
    RingPainter(list, toScreen, cast, std::max(shape.Radius, blur), pixel * 4).PaintSolid(rings);
}

}  // namespace

void DrawRounded(DrawList& list, const RoundedShape& shape, Rect rect, const Affine& toScreen, Color tint,
                 Color shade) {
    const float scale = std::min(toScreen.AxisX.Xy().Length(), toScreen.AxisY.Xy().Length()) * list.PixelScale();
    const float shadowReach = shape.ShadowBlur + shape.ShadowOffset.Length();
    const Vec2 margin{shadowReach, shadowReach};
    if (rect.IsEmpty() || scale <= 0) return;
    if (!list.IsVisible(Rect::Between(rect.Min() - margin, rect.Max() + margin), toScreen)) return;

    const float pixel = 1 / scale;
    rect = SnapToPixels(rect, toScreen, list.PixelScale());
    const Color shadow = shape.ShadowColor * shade * Color::White().WithAlpha(tint.A);
    if (shadow.A > 0) PaintShadow(list, shape, rect, toScreen, shadow, pixel);

    RingPainter painter(list, toScreen, rect, shape.Radius, pixel);
    const float half = pixel / 2;
    const float border = shape.BorderWidth > 0 ? std::max(std::round(shape.BorderWidth * scale), 1.0f) * pixel : 0;
    const Ring fill{0, shape.Top * tint * shade, shape.Bottom * tint * shade};
    if (fill.Top.A > 0 || fill.Bottom.A > 0) {
        // Ending under an opaque border, the fill leaves no fringe outside it.
        const float edge = shape.BorderColor.A >= 1 ? border / 2 : 0;
        painter.PaintSolid(std::array{fill.Faded(0, edge - half), fill.Faded(1, edge + half)});
    }
    if (border > 0) {
        const Ring line{0, shape.BorderColor * shade, shape.BorderColor * shade};
        painter.PaintBands(std::array{line.Faded(0, -half), line.Faded(1, half), line.Faded(1, border - half),
                                      line.Faded(0, border + half)});
    }
}
