/*
 * Turns a rounded rectangle into triangles on the CPU and keeps them until something in the recipe
 * changes. `Draw` skips what is out of view, sends plain rectangles straight to the draw list, and
 * otherwise calls `Build` only when the recipe differs from the last one. `Build` appends shadow,
 * fill and border, in this order, to one shared mesh, so that later parts lie over earlier ones.
 * Each part is a series of concentric rings, and soft or smooth edges come from alpha that changes
 * between neighbouring rings.
 */
#include "engine/ui/RoundedShape.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <span>

#include "base/Maths.h"

namespace {

/// An outline that runs at a distance inside the shape's edge, with its colours at the shape's top and bottom.
struct Ring {
    // Negative for a ring outside the edge, as the outer half of a soft edge needs.
    float Inset;
    Color Top;
    Color Bottom;

    Ring Faded(float alpha, float inset) const {
        return {inset, Top.WithAlpha(Top.A * alpha), Bottom.WithAlpha(Bottom.A * alpha)};
    }
};

/// Adds the triangles between the rings of one rounded rectangle.
class RingBuilder {
public:
    /// `pixel` is the size of one of the window's pixels.
    RingBuilder(std::vector<DrawList::Vertex>& vertices, std::vector<int>& indices, const Affine& toScreen, Rect rect,
                float radius, float pixel)
        : _vertices(vertices),
          _indices(indices),
          _toScreen(toScreen),
          _rect(rect),
          _radius(std::clamp(radius, 0.0f, HalfSide())) {
        // So many chords stay within a tenth of a pixel of the arc.
        const int chords = std::clamp(CeilToInt(1.8f * std::sqrt(_radius / pixel)), 1, 24);
        // At a radius of 16 pixels, 1.8 * 4 = 7.2 gives 8 chords, so 9 directions per corner and
        // 36 vertices per ring. The directions run from straight up to straight right.
        _arc.reserve(chords + 1);
        for (int i = 0; i <= chords; ++i) {
            const float angle = std::numbers::pi_v<float> / 2 * static_cast<float>(i) / static_cast<float>(chords);
            _arc.push_back({std::sin(angle), std::cos(angle)});
        }
    }

    /// From the outermost ring inwards.
    void AddBands(std::span<const Ring> rings) {
        AddRing(rings.front());
        for (const Ring& ring : rings.subspan(1)) {
            const int outer = LastRing();
            AddRing(ring);
            const int inner = LastRing();
            // `last` starts at the ring's final vertex, so the first quad closes the loop.
            for (int i = 0, last = RingSize() - 1; i < RingSize(); last = i++) {
                Join(outer + last, outer + i, inner + i, inner + last);
            }
        }
    }

    /// Also fills the inside of the last ring.
    void AddSolid(std::span<const Ring> rings) {
        AddBands(rings);
        // Cuts the inside into slices between each vertex and its mirror image. With 36 vertices
        // the first quad is 0, 1, 34, 35 and the last is 16, 17, 18, 19. Both ends of a cut have
        // the same height, so a vertical gradient stays even across the shape.
        for (int right = LastRing(), left = right + RingSize() - 1; right + 1 < left; ++right, --left) {
            Join(right, right + 1, left - 1, left);
        }
    }

private:
    float HalfSide() const { return std::min(_rect.Width, _rect.Height) / 2; }
    int RingSize() const { return 4 * static_cast<int>(_arc.size()); }
    // Holds only while the newest vertices form a whole ring. It counts from the start of the
    // shared list, so a second builder can append after the first.
    int LastRing() const { return static_cast<int>(_vertices.size()) - RingSize(); }

    void Join(int a, int b, int c, int d) {
        for (const int index : {a, b, c, a, c, d}) _indices.push_back(index);
    }

    /// Clockwise from the top right corner, so that the second half mirrors the first.
    void AddRing(const Ring& ring) {
        // A deeper inset would make opposite sides cross, so it stops at the middle.
        const float inset = std::min(ring.Inset, HalfSide());
        // The radius shrinks inwards and grows outwards, which keeps the corners concentric: for a
        // radius of 10, an inset of 2 gives 8 and one of -0.5 gives 10.5. A square corner is
        // excepted, or its outer rings would become round.
        const float radius = _radius > 0 ? std::max(_radius - inset, 0.0f) : 0;
        const Vec2 reach = _rect.Size() / 2 - Vec2{inset + radius, inset + radius};
        const bool isFlat = ring.Top == ring.Bottom;
        const Rgba flat = Rgba::From(ring.Top);

        for (const Vec2 corner : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}, Vec2{-1, 1}}) {
            for (std::size_t i = 0; i < _arc.size(); ++i) {
                // Multiplying by the corner's signs mirrors the arc, which reverses its direction
                // in two of the corners. Reading those backwards keeps the whole ring clockwise.
                const Vec2 direction = _arc[corner.X == corner.Y ? i : _arc.size() - 1 - i];
                const Vec2 point = _rect.Center() + (reach + direction * radius) * corner;
                const Rgba tint = isFlat ? flat : Rgba::From(Gradient(ring, point.Y));
                _vertices.push_back({_toScreen.Point(Vec3::From(point)).Xy(), {}, tint});
            }
        }
    }

    Color Gradient(const Ring& ring, float y) const {
        // Measured over the whole rectangle rather than the ring, so that points at one height
        // have one colour in every ring.
        return ring.Bottom + (ring.Top - ring.Bottom) * InverseLerp(_rect.Y, _rect.Max().Y, y);
    }

    std::vector<DrawList::Vertex>& _vertices;
    std::vector<int>& _indices;
    Affine _toScreen;
    Rect _rect;
    float _radius;
    std::vector<Vec2> _arc;
};

/// Moves an upright rectangle onto the window's pixels, which keeps its straight edges crisp.
Rect SnapToPixels(Rect rect, const Affine& toScreen, float pixelScale) {
    const Vec2 scale = Vec2{toScreen.AxisX.X, toScreen.AxisY.Y} * pixelScale;
    // Rotated, skewed, mirrored or collapsed rectangles are left as they are, since they have no
    // edges to line up or no scale to divide by.
    if (toScreen.AxisX.Y != 0 || toScreen.AxisY.X != 0 || scale.X <= 0 || scale.Y <= 0) return rect;

    // The size is rounded before the position, so both edges land on whole pixels, and a thin line
    // keeps at least one. At scale 1 and origin 0, an X of 10.2 with a width of 20.4 becomes a
    // width of 20 with its corner at 10.4, rounded to 10.
    const Vec2 size{std::max(std::round(rect.Width * scale.X), 1.0f),
                    std::max(std::round(rect.Height * scale.Y), 1.0f)};
    const Vec2 origin = toScreen.Origin.Xy() * pixelScale;
    const Vec2 corner = origin + rect.Center() * scale - size / 2;
    return {(std::round(corner.X) - origin.X) / scale.X, (std::round(corner.Y) - origin.Y) / scale.Y, size.X / scale.X,
            size.Y / scale.Y};
}

bool IsPlain(const RoundedShape& shape) {
    return shape.Radius <= 0 && shape.BorderWidth <= 0 && shape.ShadowColor.A <= 0 && shape.Top == shape.Bottom;
}

// The alphas follow an S-curve that is symmetric about the edge, where the shadow is at half
// strength. A blur of 8 puts the rings at -8, -4.8, -2, 2, 4.8 and 8.
std::array<Ring, 6> ShadowRings(Color color, float blur) {
    const Ring full{0, color, color};
    return {full.Faded(0, -blur),        full.Faded(0.05f, -blur * 0.6f), full.Faded(0.23f, -blur / 4),
            full.Faded(0.77f, blur / 4), full.Faded(0.95f, blur * 0.6f),  full.Faded(1, blur)};
}

}  // namespace

void RoundedMesh::Draw(DrawList& list, const RoundedShape& shape, Rect rect, const Affine& toScreen, Color tint,
                       Color shade) {
    // Without this margin, a shape just out of view would lose a shadow that still reaches into
    // it. A blur of 6 and an offset of (3, -4) give 6 + 5 = 11.
    const float shadowReach = shape.ShadowBlur + shape.ShadowOffset.Length();
    const Vec2 margin{shadowReach, shadowReach};
    if (rect.IsEmpty() || !list.IsVisible(Rect::Between(rect.Min() - margin, rect.Max() + margin), toScreen)) return;

    if (IsPlain(shape)) return list.AddRect(rect, toScreen, shape.Top * tint * shade);

    const Recipe recipe{shape, rect, toScreen, tint, shade, list.PixelScale()};
    if (_builtFrom != recipe) Build(recipe);
    if (!_indices.empty()) list.AddMesh(_vertices, _indices);
}

void RoundedMesh::Build(const Recipe& recipe) {
    // Set before the early return, so that an empty result is remembered too and not built again
    // in each frame.
    _builtFrom = recipe;
    _vertices.clear();
    _indices.clear();
    const auto& [shape, area, toScreen, tint, shade, pixelScale] = recipe;
    const float scale = std::min(toScreen.AxisX.Xy().Length(), toScreen.AxisY.Xy().Length()) * pixelScale;
    if (scale <= 0) return;
    // One window pixel in canvas units: at a scale of 2 it is 0.5. The lesser axis decides when
    // the two differ.
    const float pixel = 1 / scale;
    const float half = pixel / 2;
    const Rect rect = SnapToPixels(area, toScreen, pixelScale);

    if (const Color shadow = shape.ShadowColor * shade * Color::White().WithAlpha(tint.A); shadow.A > 0) {
        // Even a shadow without blur gets an edge one pixel wide, which smooths it.
        const float blur = std::max(shape.ShadowBlur, half);
        const Rect cast = Rect::Between(rect.Min() + shape.ShadowOffset, rect.Max() + shape.ShadowOffset);
        const float coarsePixel = pixel * 4;  // a soft edge hides longer chords
        RingBuilder(_vertices, _indices, toScreen, cast, std::max(shape.Radius, blur), coarsePixel)
            .AddSolid(ShadowRings(shadow, blur));
    }

    RingBuilder builder(_vertices, _indices, toScreen, rect, shape.Radius, pixel);
    // Whole pixels, and at least one: at a scale of 2, a width of 1.3 is 2.6 pixels, rounded to 3,
    // or 1.5 units.
    const float border = shape.BorderWidth > 0 ? std::max(std::round(shape.BorderWidth * scale), 1.0f) * pixel : 0;
    const Ring fill{0, shape.Top * tint * shade, shape.Bottom * tint * shade};
    if (fill.Top.A > 0 || fill.Bottom.A > 0) {
        // Ending under an opaque border, the fill leaves no fringe outside it.
        const float edge = shape.BorderColor.A >= 1 ? border / 2 : 0;
        // Alpha rises from 0 to 1 across one pixel centred on the edge, which smooths the outline
        // without multisampling.
        builder.AddSolid(std::array{fill.Faded(0, edge - half), fill.Faded(1, edge + half)});
    }
    if (border > 0) {
        const Ring line{0, shape.BorderColor * shade, shape.BorderColor * shade};
        // Bands alone leave the inside open, so the fill, or whatever is behind a clear one, shows
        // through.
        builder.AddBands(std::array{line.Faded(0, -half), line.Faded(1, half), line.Faded(1, border - half),
                                    line.Faded(0, border + half)});
    }
}
